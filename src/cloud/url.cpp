/*
 * Takes addresses apart with libcurl's URL parser and judges from scheme and host whether the
 * service may be reached there. The judgement rests on the text alone; no host name is looked up.
 */
#include "cloud/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace hm::cloud {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    // curl allocates the text and the caller has to free it, hence the copy.
    std::string copy = text;
    curl_free(text);
    return copy;
}

bool IsLoopbackHost(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // curl keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

}  // namespace

Url ParseUrl(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // With no flags set, curl does not guess a scheme, so "example.org" alone yields an empty Url.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return {};
    return {PartOf(url.get(), CURLUPART_SCHEME), IsLoopbackHost(PartOf(url.get(), CURLUPART_HOST))};
}

std::string ServiceAddressProblem(const std::string& address) {
    const Url url = ParseUrl(address);
    if (url.scheme == "https" || (url.scheme == "http" && url.isLoopback)) return {};
    if (url.scheme == "http") return "plain HTTP is allowed only on this machine (loopback); use https://";
    return "expected an address such as https://example.org:8470";
}

std::string WithoutTrailingSlash(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace hm::cloud

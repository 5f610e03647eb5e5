# What scripts/play, scripts/test and .ci/run share. Source it from Bash.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION: installs what is missing of packages.txt, down to the end of that section.
install_packages() {
    local wanted package missing=() sudo=()
    wanted=$(awk -v last="[$1]" '/^#/ { next } /^\[/ { if (seen) exit; seen = ($0 == last); next } 1' \
        "$root/scripts/packages.txt")
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system: see scripts/packages.txt for what the build needs." >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "sudo is not available. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq || echo "Some package lists could not be updated; trying with those at hand." >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# build FOLDER [CMAKE_OPTION...]: configures and builds, with no more compilers at once than fit in memory.
build() {
    local folder=$1 jobs generator=()
    shift
    jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 900000); print (n < 1 ? 1 : n < cores ? n : cores) }' \
        /proc/meminfo)
    [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S "$root" -B "$folder" "${generator[@]}" --log-level=WARNING "$@"
    cmake --build "$folder" --parallel "$jobs"
}

# run_tests FOLDER [CTEST_OPTION...]
run_tests() {
    ctest --test-dir "$1" --parallel "$(nproc)" --timeout 1200 --output-on-failure --no-tests=error "${@:2}"
}

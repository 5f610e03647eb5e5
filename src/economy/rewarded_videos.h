#pragma once

#include "platform/services/advertising.h"
#include "platform/ui/place.h"
#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// What a video is watched for.
enum class VideoReward { DealGems, DealChest, VictoryBonus, GemButton };

/// Asks the advertising service for videos and pays for those watched to the end. It owns the victory panel's video
/// button and the gem button that turns up now and then.
class RewardedVideos : public Concern {
public:
    using Concern::Concern;

    /// Plays a video for that reward, or says that there is none.
    void ShowRewardedAd(VideoReward reward);

    /// Puts the hidden button that doubles a battle's gold on the victory panel. Its height must not stretch.
    void BuildVictoryBonus(Object& parent, const ui::Place& place);
    /// Shows that button if a video is ready.
    void OfferVictoryBonus();
    void HideVictoryBonus();

private:
    void Build() override;
    void Start() override;
    bool IsVideoReady() const;
    void CompleteMethod(VideoReward reward);
    Routine AktiflestirBtnRewardedAdGemEnum(float beklemeSuresi);

    Advertising advertising_;
    ui::Widget* victoryBonusParent = nullptr;
    ui::Widget* btnRewardedAdGem = nullptr;
};

}  // namespace hm

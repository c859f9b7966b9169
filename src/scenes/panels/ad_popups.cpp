/*
 * Builds the notice shown before an ad and the sheet that asks for consent. Each starts from a kit
 * frame, adds its content, and stores in the panel's fields the parts that the panel works with
 * later.
 */
#include "scenes/panels/ad_popups.h"

#include "engine/ui/raw_image.h"
#include "scenes/kit/kit.h"

namespace fenwold {

// The kit's dialogs and motions run on real time, which is all that passes during the count.
Ref<PopupInterAdsNotif> BuildPopupInterAdsNotif(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupInterAdsNotif>(layer, "Short Break", {800, 600});
    const kit::Area well = dialog.Well({0, 40}, {680, 270});
    kit::Sway(well.Icon("rewards/stopwatch", {}, 230)->GetTransform(), 7, 1);
    panel->notif = dialog.Label("notif", {0, -175}, kit::kHeading.Sized(64));
    return panel;
}

Ref<PopupConsent> BuildPopupConsent(Transform& layer) {
    auto [panel, sheet] = kit::Sheet<PopupConsent>(layer, "Your Privacy", 1090);
    // Everything hangs from the top edge, since the sheet's foot moves with the banner. The
    // buttons end at -1005, which leaves 85 of the 1090.
    const kit::Area top = sheet.From(kit::kTop);
    panel->gameIcon = top.Group("gameIcon", {0, -260}, {260, 260}).Add<RawImage>();
    panel->title = top.Paragraph("title", {0, -500}, {860, 180}, kit::kHeading);
    top.Passage("Ads keep this game free.\nMay we use your data\nto choose ads that suit you?", {0, -700},
                {840, 210}, kit::kNote.Sized(46));

    // The handlers outlive this function, so each holds its own copy of the panel reference and of
    // its answer.
    const auto answer = [consent = panel](bool agree) { return [=] { consent->OnConsentUpdate(agree); }; };
    top.Button("OnConsentUpdate.Decline", "No thanks", {-215, -930}, kit::kBlue, {400, 150})
        .OnClick(panel, answer(false));
    top.Button("OnConsentUpdate.Agree", "I agree", {215, -930}, kit::kGreen, {400, 150})
        .OnClick(panel, answer(true));
    return panel;
}

}  // namespace fenwold

/*
 * Builds a consent page with a single button and returns it, so that the caller can set onClosed.
 * The answer is only displayed, and the player cannot change it here. Continue goes through
 * SystemSheet's Close, which resumes the game.
 */
#include "sdk/local/ads/test_consent_form.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/local/ads/system_ui.h"

namespace fenwold::sdk {

TestConsentForm& TestConsentForm::Open(bool grantsConsent) {
    using namespace system_ui;
    RectTransform& page = CreateCanvas("TestConsentForm", Depth::Fullscreen);
    AddFill(page, kBackdrop.WithAlpha(0.9f));
    RectTransform& card = AddRoundedBox(page, {}, {880, 860}, kSurface, 70).GetRectTransform();
    AddLabel(card, "Test consent form", {0, 310}, {780, 100}, 72);
    AddLabel(card, "A real form would ask here whether ads may use your data. This one sends nothing.",
             {0, 110}, {740, 240}, 46, kFaintText);
    AddLabel(card, grantsConsent ? "Consent is granted" : "Consent is refused", {0, -100}, {780, 80}, 54,
             kHighlight);

    TestConsentForm& form = page.Add<TestConsentForm>();
    form.closeButton = AddButton(card, "Continue", {0, -290});
    // The reference holds because the button sits under the page that carries the form.
    form.closeButton->onClick.Add({&form, [&form] { form.Close(); }});
    return form;
}

}  // namespace fenwold::sdk

/*
 * Registers a template that, when instantiated, puts the ad, analytics, remote config and
 * attribution components on one object and hangs the no-connection panel and the toast view under
 * it. Settings come from the game data and the analytics settings and are written into the
 * components' fields as they are added. The no-connection panel is split into a root that is left
 * active and a content child that starts hidden, so its component can be active while nothing is
 * on screen.
 */
#include "app/scene/ServicesPrefab.h"

#include <string>

#include "app/data/GameData.h"
#include "app/content/art/UiSkinArt.h"
#include "app/scene/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ReferenceScreen.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/device/Toast.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsServiceManager.h"
#include "services/AttributionManager.h"
#include "services/Bootstrapper3rd.h"
#include "services/HouseAdService.h"
#include "services/PanelNoInternet.h"
#include "services/RemoteConfigControl.h"

namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kDim = Color::Hex(0x10141f, 0.78f);
constexpr Color kInkText = engine::vg::kInk;
constexpr Color kBodyText = Color::Hex(0x5a4a40);
constexpr Vec2 kScreen = engine::kReferenceScreen;
constexpr Vec2 kPanelSize{900.f, 1000.f};
constexpr Vec2 kRibbonSize{760.f, 170.f};
constexpr Vec2 kIconSize{300.f, 300.f};
constexpr Vec2 kTitleSize{640.f, 110.f};
constexpr Vec2 kBodySize{780.f, 250.f};
constexpr Vec2 kButtonSize{600.f, 170.f};
// The centres below are counted down from the panel's top edge. The ribbon, 170 high and centred
// 10 below that edge, reaches 75 above the panel; icon, text and button then take 140 to 440, 465
// to 715 and 725 to 895 of its 1000.
constexpr float kPanelTop = (kScreen.y - kPanelSize.y) * 0.5f;
constexpr float kRibbonY = kPanelTop + 10.f;
constexpr float kIconY = kPanelTop + 290.f;
constexpr float kBodyY = kPanelTop + 590.f;
constexpr float kButtonY = kPanelTop + 810.f;
constexpr int kTitleFont = 76;
constexpr int kBodyFont = 46;
constexpr int kButtonFont = 62;
constexpr int kOutlinePx = 7;

// Adds the text to an object that is already placed, so callers make the box first. The body text
// passes an outline of 0, the title and the button 7.
engine::Text& Label(GameObject& o, const std::string& text, int font, Color color, int outline) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = font;
    label.color = color;
    label.outlineColor = kInkText;
    label.outlineWidth = outline;
    return label;
}

// The skin's name is made from whole pixels, so `size` should have no fraction, or the picture and
// the box would differ.
GameObject& Skinned(engine::World& w, GameObject& parent, const char* name, Vec2 centre, Vec2 size,
                    UiSkin skin) {
    GameObject& o = ui_kit::Box(w, parent, name, centre, size);
    ui_kit::Picture(o, UiSkinName(skin, static_cast<int>(size.x), static_cast<int>(size.y)));
    return o;
}

void BuildServices(GameObject& object, const GameData& data,
                   const services::AnalyticsSettings& analytics, bool virtualUtc) {
    (void)services::AddHouseAdService(object, data.ads, virtualUtc);
    object.AddComponent<services::AnalyticsManager>().clock = analytics.clock;
    object.AddComponent<services::AnalyticsServiceManager>();
    auto& remoteConfig = object.AddComponent<services::RemoteConfigControl>();
    remoteConfig.testOpenAdUnitId = analytics.testOpenAdUnitId;
    remoteConfig.testNativeAdUnitId = analytics.testNativeAdUnitId;
    auto& attribution = object.AddComponent<services::AttributionManager>();
    attribution.devKey = data.startup.attributionDevKey;
    attribution.appID = data.startup.attributionAppId;
    attribution.packageId = data.packageId;
    BuildNoInternetPanel(object);
    platform::Toast::Build(object.world(), object);
}
}  // namespace

void BuildNoInternetPanel(GameObject& parent) {
    engine::World& w = parent.world();
    // Created inactive and switched on at the end, so the canvas becomes active only when its
    // content and the component's fields are complete.
    GameObject& root = w.CreateObject("NoInternetCanvas", &parent, false);
    root.AddComponent<engine::Canvas>().sortOrder = kNoInternetSortOrder;

    GameObject& content = w.CreateObject("NoInternetContent", &root);
    content.AddComponent<engine::RectTransform>().StretchToParent();
    // The dim layer takes every touch: nothing behind the panel can be pressed.
    content.AddComponent<engine::Image>().color = kDim;

    const float cx = kScreen.x * 0.5f;
    (void)Skinned(w, content, "NoInternetPanel", {cx, kScreen.y * 0.5f}, kPanelSize, UiSkin::Panel);
    GameObject& ribbon =
        Skinned(w, content, "NoInternetRibbon", {cx, kRibbonY}, kRibbonSize, UiSkin::TitleRibbon);
    // Positions inside the ribbon count from its corner; 0.45 of 170 is 76.5, which puts the title
    // 8.5 above the middle.
    Label(ui_kit::Box(w, ribbon, "NoInternetTitle", {kRibbonSize.x * 0.5f, kRibbonSize.y * 0.45f},
                      kTitleSize),
          "No connection", kTitleFont, Color::White(), kOutlinePx);
    GameObject& icon = ui_kit::Box(w, content, "NoInternetIcon", {cx, kIconY}, kIconSize);
    ui_kit::Picture(icon, "icon_wifi_off").preserveAspect = true;
    Label(ui_kit::Box(w, content, "NoInternetText", {cx, kBodyY}, kBodySize),
          "Oops! Your dino can't\nfind the internet.\nCheck your connection\nand try again.",
          kBodyFont, kBodyText, 0);

    GameObject& button =
        Skinned(w, content, "NoInternetButton", {cx, kButtonY}, kButtonSize, UiSkin::ButtonGreen);
    // Skinned also serves plain pictures, so the one that must take presses has its pointer target
    // turned on here.
    button.GetComponent<engine::Image>()->raycastTarget = true;
    auto& btn = button.AddComponent<engine::Button>();
    Label(ui_kit::Box(w, button, "Label", {kButtonSize.x * 0.5f, kButtonSize.y * 0.46f},
                      {kButtonSize.x - 60.f, kButtonSize.y - 40.f}),
          "Wi-Fi settings", kButtonFont, Color::White(), kOutlinePx);

    // Hidden before the root is activated, so the panel does not flash up at the start.
    content.SetActive(false);
    auto& noInternet = root.AddComponent<services::PanelNoInternet>();
    noInternet._content = &content;
    noInternet.btnOk = &btn;
    root.SetActive(true);
}

void RegisterServicesPrefab(engine::Resources& resources, const GameData& data,
                            const services::AnalyticsSettings& analytics, bool virtualUtc) {
    // `analytics` and `virtualUtc` are copied into the function, so the caller's settings may go
    // away; `data` is held by reference and may not.
    resources.Register({services::Bootstrapper3rd::kResourceName,
                        [&data, analytics, virtualUtc](GameObject& object) {
                            BuildServices(object, data, analytics, virtualUtc);
                        }});
}

}  // namespace app

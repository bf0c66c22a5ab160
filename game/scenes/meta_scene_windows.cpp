/*
 * Builds the barbershop's whole interface in code: a canvas with the 3D view at the bottom, the
 * wheel, main, upgrade and collection windows over it, and the money counter last. Each window
 * builder makes a stretched object with its window component, puts the visible content under a
 * holder, and wires the buttons, texts and pictures into the component's fields. Small helpers for
 * pictures, labels and buttons are shared by the builders. BuildWindows is the entry point; it
 * fixes the order of creation, which decides what lies over what, and gives the finished windows
 * to the WindowManager. Only the main window starts enabled.
 */
#include "game/scenes/meta_scene_windows.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/collection_data.h"
#include "game/config/upgrade_data.h"
#include "game/meta/i_collection_holder.h"
#include "game/meta/i_tab.h"
#include "game/meta/meta_view.h"
#include "game/meta/screen_accessories.h"
#include "game/meta/tab_group.h"
#include "game/meta/upgrade_button.h"
#include "game/meta/whindow_wheel.h"
#include "game/meta/window_collection.h"
#include "game/meta/window_main.h"
#include "game/meta/window_manager.h"
#include "game/meta/window_upgrade.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/meta_art_paths.h"
#include "game/scenes/ui_content.h"
#include "game/ui/button_state_handler.h"
#include "game/ui/money_animator.h"

namespace meta_scene {

namespace {

namespace art = meta_art_paths;
using engine::GameObject;
using engine::Transform;
using glm::vec2;

constexpr int kMetaCanvasOrder = 10;  // over the level's windows
const engine::Color kInk{0.17f, 0.2f, 0.25f, 1.0f};
const engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// --- the money counter, top right
constexpr vec2 kMoneyAt{330.0f, 880.0f};
constexpr vec2 kMoneySize{380.0f, 116.0f};
constexpr float kMoneyCoin = 92.0f;
constexpr int kMoneyFontSize = 56;

// --- main window
constexpr vec2 kCaptionAt{0.0f, 760.0f};
constexpr vec2 kCaptionSize{720.0f, 184.0f};
constexpr int kCaptionFontSize = 64;
constexpr vec2 kPlayAt{0.0f, -760.0f};
constexpr vec2 kRoundSize{224.0f, 224.0f};
constexpr float kRoundIcon = 150.0f;
constexpr vec2 kUpgradeAt{-380.0f, -540.0f};
constexpr vec2 kCollectionAt{380.0f, -540.0f};
constexpr vec2 kWheelAt{380.0f, -250.0f};
constexpr float kRoundLabelBelow = 150.0f;
constexpr int kRoundLabelFontSize = 44;
constexpr vec2 kHintBubbleAt{0.0f, -560.0f};
constexpr vec2 kHintBubbleSize{800.0f, 260.0f};
constexpr int kHintFontSize = 46;
// Relative to the play button's centre the hand sits 190 to the right and 70 below, so it points
// at the button without covering its middle.
constexpr vec2 kHandAt{190.0f, -830.0f};
constexpr float kHandSize = 150.0f;

// --- upgrade window
constexpr vec2 kUpgradePanelAt{0.0f, -640.0f};
constexpr vec2 kUpgradePanelSize{1080.0f, 600.0f};
constexpr float kCardsY = -610.0f;
// Cards are 300 wide, which leaves gaps of 30; three of them span 2 * 330 + 300 = 960 of the
// panel's 1080.
constexpr float kCardSpacing = 330.0f;
constexpr vec2 kCardSize{300.0f, 400.0f};
constexpr vec2 kCardIconAt{0.0f, 50.0f};
constexpr float kCardIcon = 240.0f;
constexpr vec2 kBuyAt{0.0f, -130.0f};
constexpr vec2 kBuySize{270.0f, 96.0f};
constexpr int kBuyFontSize = 44;
// The panel's top edge is at -640 + 300 = -340 and the button reaches up to -370 + 55 = -315, so
// it sticks out 25 over the corner. Move it along with the panel.
constexpr vec2 kUpgradeExitAt{470.0f, -370.0f};
constexpr float kExitSize = 110.0f;
constexpr vec2 kUpgradeHintAt{0.0f, -230.0f};
constexpr vec2 kSoldOutSize{280.0f, 90.0f};
constexpr int kSoldOutFontSize = 52;
constexpr int kRewardedScenePrice = 0;  // shown as the video's "Free"

// --- collection window
constexpr vec2 kCollectionPanelAt{0.0f, -60.0f};
constexpr vec2 kCollectionPanelSize{1000.0f, 1400.0f};
constexpr vec2 kCollectionTitleAt{0.0f, 560.0f};
constexpr int kTitleFontSize = 72;
constexpr float kTabsY = 420.0f;
// Equal to the tab's width, so neighbouring tabs touch without a gap.
constexpr float kTabSpacing = 300.0f;
constexpr vec2 kTabSize{300.0f, 152.0f};
constexpr float kTabIcon = 110.0f;
// Used both across and down: slots of 260 leave gaps of 40 either way.
constexpr float kSlotSpacing = 300.0f;
constexpr float kSlotsTopY = 170.0f;
constexpr int kSlotColumns = 3;
constexpr float kSlotSize = 260.0f;
constexpr float kSlotPicture = 200.0f;
constexpr vec2 kDotAt{100.0f, 100.0f};
constexpr float kDotSize = 80.0f;
// The two wide buttons sit at 230 left and right of the middle; being 420 wide, they leave 2 *
// (230 - 210) = 40 between them.
constexpr vec2 kRandomAt{-230.0f, -540.0f};
constexpr vec2 kRewardAt{230.0f, -540.0f};
constexpr vec2 kWideButtonSize{420.0f, 126.0f};
constexpr int kWideFontSize = 52;
constexpr float kButtonLabelAbove = 110.0f;
constexpr int kButtonLabelFontSize = 40;
constexpr vec2 kCollectionExitAt{440.0f, 600.0f};
constexpr int kRandomPrice = 50;
constexpr int kVideoMoney = 1500;

// --- wheel window
constexpr vec2 kWheelExitAt{440.0f, 700.0f};

// An empty object filling its parent. Positions under it mean the same as directly under the
// parent, and switching it off hides its whole group at once.
GameObject* Holder(const std::string& name, Transform* parent) {
  GameObject* holder = GameObject::CreateUI(name, parent);
  holder->rectTransform()->Stretch();
  return holder;
}

engine::Image* Picture(const std::string& name, Transform* parent, const std::string& path, vec2 size, vec2 at) {
  return scenes::CreatePicture(name, parent, scenes::LoadArt(path), size, at);
}

engine::Text* Label(const std::string& name, Transform* parent, const std::string& text, int fontSize, vec2 at,
                    const engine::Color& colour = kInk) {
  // CreateLabel takes only a height, so the full position is set afterwards to bring in the
  // sideways part.
  engine::Text* label = scenes::CreateLabel(name, parent, text, fontSize, at.y);
  label->rectTransform()->anchoredPosition = at;
  label->color = colour;
  return label;
}

// A button made of one picture (the picture catches the pointer), with an icon on it.
engine::Button* PictureButton(const std::string& name, Transform* parent, const std::string& face, vec2 size, vec2 at,
                              const std::string& icon = "", float iconSize = 0.0f) {
  engine::Image* image = Picture(name, parent, face, size, at);
  // The button lives on the picture's own object and gets its presses through this picture, so it
  // has to catch the pointer.
  image->raycastTarget = true;
  auto* button = scenes::AddButton(*image->gameObject());
  // The icon is a child, so it moves and hides with the button. An empty path means no icon, as
  // for cards, slots and exit buttons.
  if (!icon.empty()) Picture(name + "Icon", image->transform(), icon, vec2(iconSize), vec2(0.0f));
  return button;
}

engine::Button* RoundButton(const std::string& name, Transform* parent, const std::string& face,
                            const std::string& icon, vec2 at, const std::string& caption) {
  engine::Button* button = PictureButton(name, parent, face, kRoundSize, at, icon, kRoundIcon);
  // The round picture ends 112 below its centre, so a caption at 150 stands clear of the edge; as
  // a child of the button it disappears together with it.
  Label(name + "Caption", button->transform(), caption, kRoundLabelFontSize, {0.0f, -kRoundLabelBelow});
  return button;
}

engine::Button* ExitButton(const std::string& name, Transform* parent, vec2 at) {
  return PictureButton(name, parent, art::kClose, vec2(kExitSize), at);
}

void BuildMoneyCounter(Transform* canvas) {
  engine::Image* pill = Picture("Money", canvas, art::kMoneyPill, kMoneySize, kMoneyAt);
  // The coin's centre is at -380 / 2 + 92 / 2 = -144 from the pill's middle, which puts its left
  // edge flush with the pill's. The number is shifted right by 0.4 * 92 = 36.8 to make room for
  // it.
  Picture("MoneyCoin", pill->transform(), art::kCoin, vec2(kMoneyCoin),
          {-kMoneySize.x * 0.5f + kMoneyCoin * 0.5f, 0.0f});
  auto* counter = pill->gameObject()->AddComponent<MoneyAnimator>();
  counter->_moneyText =
      Label("MoneyText", pill->transform(), "0", kMoneyFontSize, {kMoneyCoin * 0.4f, 0.0f}, engine::Color::white());
}

// --- main window

WindowMain* BuildMainWindow(Transform* canvas) {
  // The window component sits on the outer object and the content on the holder below it, so the
  // content can be switched off while the component's object stays active. The other windows are
  // built the same way.
  GameObject* object = GameObject::CreateUI("WindowMain", canvas);
  object->rectTransform()->Stretch();
  auto* window = object->AddComponent<WindowMain>();
  window->window = Windows::Main;
  // The one window that starts enabled; the other three start disabled, so the barbershop opens
  // here.
  window->state = WindowStates::enabled;
  GameObject* holder = Holder("MainHolder", object->transform());
  window->_WindowHolder = holder;

  engine::Image* caption = Picture("Caption", holder->transform(), art::kCaption, kCaptionSize, kCaptionAt);
  window->_textHolder =
      Label("CaptionText", caption->transform(), "", kCaptionFontSize, {0.0f, 0.0f}, engine::Color::white());

  scenes::PictureButton playLook{art_paths::kGreenButton, art_paths::kPlayIcon, "Play"};
  playLook.position = kPlayAt;
  engine::Button* play = scenes::CreateButton("PlayButton", holder->transform(), playLook);
  window->_play = play;
  // The caption is looked up by the name CreateButton gives it, the button's name followed by
  // "Caption". Renaming the button means changing this lookup too, as the result is used at once.
  window->_txtPlay = play->transform()->Find("PlayButtonCaption")->gameObject();

  window->_goToUpgrade =
      RoundButton("UpgradeButton", holder->transform(), art::kRoundOrange, art::kHammer, kUpgradeAt, "Build");
  window->_goToShop = RoundButton("CollectionButton", holder->transform(), art::kRoundPurple, art::kHanger,
                                  kCollectionAt, "Collection");
  engine::Button* wheel =
      RoundButton("WheelButton", holder->transform(), art::kRoundBlue, art::kWheel, kWheelAt, "Wheel");
  // The button starts hidden but is still handed to the window, which needs the pointer to show it
  // later.
  wheel->gameObject()->SetActive(false);
  window->_goToWheel = wheel;

  // The first-purchase hint, in the play button's place.
  GameObject* hint = Holder("MetaTutorial", holder->transform());
  engine::Image* bubble = Picture("HintBubble", hint->transform(), art::kBubble, kHintBubbleSize, kHintBubbleAt);
  Label("HintText", bubble->transform(), "Furnish your shop!", kHintFontSize, {0.0f, 10.0f});
  scenes::PictureButton buildLook{art_paths::kOrangeButton, art::kHammer, "Build"};
  // Same place as the play button, so the two are meant to be shown in turn and not together.
  buildLook.position = kPlayAt;
  window->_tutorialUpgrade = scenes::CreateButton("HintBuildButton", hint->transform(), buildLook);
  // Created after the build button so that the hand is drawn over it.
  Picture("HintHand", hint->transform(), art::kHand, vec2(kHandSize), kHandAt);
  hint->SetActive(false);
  window->_metaTutorial = hint;
  return window;
}

// --- upgrade window

UpgradeButton* BuildUpgradeCard(int index, Transform* parent, bool rewarded) {
  // Builds one option card: the card itself is the button that shows the option, and a smaller
  // button on it buys the option. Two components share these parts, ButtonStateHandler for the
  // state of the buy button and UpgradeButton for the option. The index also goes into the object
  // names, keeping them distinct.
  const std::string name = "UpgradeCard" + std::to_string(index);
  // The card with index 1 stands in the middle: indices 0, 1 and 2 give x = -330, 0 and 330.
  const vec2 at{kCardSpacing * static_cast<float>(index - 1), kCardsY};
  engine::Button* show = PictureButton(name, parent, art::kCard, kCardSize, at);
  GameObject* card = show->gameObject();
  // The lock is only the picture the icon starts with; the UpgradeButton receives the image below
  // and can replace it.
  engine::Image* icon = Picture(name + "Icon", card->transform(), art::kLock, vec2(kCardIcon), kCardIconAt);

  const std::string face = rewarded ? art_paths::kBlueButton : art_paths::kGreenButton;
  engine::Button* buy = PictureButton(name + "Buy", card->transform(), face, kBuySize, kBuyAt);
  // The icon is 0.7 * 96 = 67.2 in size and centred at -135 + 48 = -87, so it keeps the same
  // margin to the button's left, top and bottom edges.
  Picture(name + "BuyIcon", buy->transform(), rewarded ? art::kVideo : art::kCoin, vec2(kBuySize.y * 0.7f),
          {-kBuySize.x * 0.5f + kBuySize.y * 0.5f, 0.0f});
  engine::Text* value = Label(name + "Price", buy->transform(), rewarded ? "Free" : "0", kBuyFontSize,
                              {kBuySize.y * 0.3f, 0.0f}, engine::Color::white());
  // Placed on the icon's centre and created after it, so the word lies across the option's picture
  // once it is switched on.
  engine::Text* soldOut = Label(name + "SoldOut", card->transform(), "Sold", kSoldOutFontSize, kCardIconAt,
                                engine::Color(0.85f, 0.2f, 0.2f, 1.0f));
  soldOut->rectTransform()->sizeDelta = kSoldOutSize;
  soldOut->gameObject()->SetActive(false);

  auto* handler = card->AddComponent<ButtonStateHandler>();
  handler->_button = buy;
  handler->_soldOutText = soldOut->gameObject();
  // The kind of purchase is set here and again on the UpgradeButton below. These are two separate
  // enums, and both must follow `rewarded`, or the button's state and its purchase would disagree.
  handler->_type = rewarded ? ButtonStateHandler::BuyType::rewarded : ButtonStateHandler::BuyType::money;
  handler->_price = rewarded ? kRewardedScenePrice : 0;

  auto* button = card->AddComponent<UpgradeButton>();
  button->_upgrade = buy;
  button->_show = show;
  button->_icon = icon;
  // A video card passes no price text, so its "Free" cannot be overwritten through this field; a
  // money card passes the text that starts at "0".
  button->_value = rewarded ? nullptr : value;
  button->_type = rewarded ? UpgradeButton::BuyType::rewarded : UpgradeButton::BuyType::money;
  return button;
}

// Fills the lower part of the screen only, leaving the room above it visible. The cards are added
// to the window in order from left to right, so a card's position in the list matches its place on
// the panel.
WindowUpgrade* BuildUpgradeWindow(Transform* canvas) {
  GameObject* object = GameObject::CreateUI("WindowUpgrade", canvas);
  object->rectTransform()->Stretch();
  auto* window = object->AddComponent<WindowUpgrade>();
  window->window = Windows::Upgrade;
  window->state = WindowStates::disabled;
  GameObject* holder = Holder("UpgradeHolder", object->transform());
  window->_WindowHolder = holder;

  engine::Image* panel =
      Picture("UpgradePanel", holder->transform(), art::kUpgradePanel, kUpgradePanelSize, kUpgradePanelAt);
  // Lets the picture stretch to the full 1080 x 600 whatever its own proportions are.
  panel->preserveAspect = false;
  // Catches taps that land between the cards, so they do not fall through to the view behind the
  // panel.
  panel->raycastTarget = true;
  for (int i = 0; i < static_cast<int>(IUpgrade::kWindowButtons); ++i) {
    const bool rewarded = i + 1 == static_cast<int>(IUpgrade::kWindowButtons);  // the last option is for a video
    window->_buttons.emplace_back(BuildUpgradeCard(i, holder->transform(), rewarded));
  }
  window->_exit = ExitButton("UpgradeExit", holder->transform(), kUpgradeExitAt);

  // Kept under the window's holder so that the hint goes away with the window; it starts hidden
  // and is handed over for the window to show.
  GameObject* tutorial = Holder("UpgradeTutorial", holder->transform());
  engine::Image* bubble =
      Picture("UpgradeHintBubble", tutorial->transform(), art::kBubble, kHintBubbleSize, kUpgradeHintAt);
  Label("UpgradeHintText", bubble->transform(), "Tap a card to see it in place", kHintFontSize, {0.0f, 10.0f});
  tutorial->SetActive(false);
  window->_tutorial = tutorial;
  return window;
}

// --- collection window

std::shared_ptr<TabData> LoadTab(const std::string& path) {
  // A tab whose data cannot be loaded is logged and comes back as null; the window is still built,
  // with that tab's data left empty.
  auto data = TabData::Load(path);
  if (!data) {
    engine::Log::Error(data.error());
    return nullptr;
  }
  return data.value();
}

// Builds one page of the collection as a grid of slots and returns it for its tab. Each slot is a
// button with its item picture and three marks, gathered in a holder component; the holders are
// listed in slot order.
ScreenAccessories* BuildScreen(const std::string& name, Transform* parent) {
  GameObject* object = Holder(name, parent);
  auto* screen = object->AddComponent<ScreenAccessories>();
  for (size_t i = 0; i < TabDataAsset::kSlots; ++i) {
    // Slots fill row by row from the top left. Slot 0 is at (-300, 170); slot 5 has column 2 and
    // row 1, which gives (300, -130).
    const int column = static_cast<int>(i) % kSlotColumns, row = static_cast<int>(i) / kSlotColumns;
    const vec2 at{kSlotSpacing * static_cast<float>(column - 1), kSlotsTopY - kSlotSpacing * static_cast<float>(row)};
    const std::string slotName = name + "Slot" + std::to_string(i);
    engine::Button* button = PictureButton(slotName, object->transform(), art::kSlot, vec2(kSlotSize), at);
    GameObject* slot = button->gameObject();
    auto* holder = slot->AddComponent<ICollectionHolder>();
    holder->_itemButton = button;
    holder->_itemImageHolder =
        Picture(slotName + "Item", slot->transform(), art::kLock, vec2(kSlotPicture), {0.0f, 0.0f});
    // The marks are created after the item picture so that they lie over it, with the dot topmost.
    // It reaches 100 + 40 = 140 from the centre, 10 past the slot's corner edges.
    holder->_outline =
        Picture(slotName + "Outline", slot->transform(), art::kOutline, vec2(kSlotSize), {0.0f, 0.0f})->gameObject();
    holder->_randomSelectionOutline =
        Picture(slotName + "Roulette", slot->transform(), art::kRoulette, vec2(kSlotSize), {0.0f, 0.0f})->gameObject();
    holder->_notificationDot =
        Picture(slotName + "Dot", slot->transform(), art::kDot, vec2(kDotSize), kDotAt)->gameObject();
    // A new slot starts unmarked; the item picture stays visible with the lock on it.
    for (const auto& mark : {holder->_outline, holder->_randomSelectionOutline, holder->_notificationDot})
      mark->SetActive(false);
    screen->Holders.emplace_back(holder);
  }
  return screen;
}

// Builds a tab and ties it to its page. The button's own picture is the open look and a second
// picture of the same size covers it with the closed look, so a single switch changes the
// appearance.
TabAccessories* BuildTab(int index, Tabs name, const std::string& icon, Transform* parent, IScreen* screen, bool open) {
  const std::string objectName = std::string("Tab_") + std::string(TabsName(name));
  const vec2 at{kTabSpacing * static_cast<float>(index - 1), kTabsY};
  engine::Button* button = PictureButton(objectName, parent, art::kTabOpen, kTabSize, at);
  engine::Image* closed = Picture(objectName + "Closed", button->transform(), art::kTabClosed, kTabSize, {0.0f, 0.0f});
  closed->preserveAspect = false;
  // Created after the closed picture, so the icon stays visible in both looks.
  Picture(objectName + "Icon", button->transform(), icon, vec2(kTabIcon), {0.0f, 0.0f});
  auto* tab = button->gameObject()->AddComponent<TabAccessories>();
  tab->_tabButton = button;
  tab->_toggleButton = closed->gameObject();
  tab->_tabName = name;
  tab->_correspondingScreen = screen;
  // The cover and the page are opposites: an open tab hides its cover and shows its page. Whatever
  // switches tabs later has to keep them so.
  closed->gameObject()->SetActive(!open);
  screen->gameObject()->SetActive(open);
  return tab;
}

// Builds a wide button with a caption on it and a description above it. The price goes only into
// the handler; the caption is a separate text, so the caller has to pass the two in agreement.
ButtonStateHandler* WideButton(const std::string& name, Transform* parent, const std::string& face,
                               const std::string& icon, const std::string& caption, const std::string& label, vec2 at,
                               ButtonStateHandler::BuyType type, int price) {
  scenes::PictureButton look{face, icon, caption};
  look.size = kWideButtonSize;
  look.position = at;
  look.fontSize = kWideFontSize;
  engine::Button* button = scenes::CreateButton(name, parent, look);
  // The description hangs on the parent, not on the button, so it stays in view if the button is
  // hidden. It sits 110 above the centre, 47 over the button's top edge.
  Label(name + "Label", parent, label, kButtonLabelFontSize, at + vec2(0.0f, kButtonLabelAbove));
  auto* handler = button->gameObject()->AddComponent<ButtonStateHandler>();
  handler->_button = button;
  handler->_type = type;
  handler->_price = price;
  return handler;
}

// Builds the collection from back to front: panel, title, pages, tabs, the two money buttons, the
// exit and finally the click blocker. The TabGroup on the holder ties them together and receives
// the tabs, their data, the prices and the buttons.
WindowCollection* BuildCollectionWindow(Transform* canvas) {
  GameObject* object = GameObject::CreateUI("WindowCollection", canvas);
  object->rectTransform()->Stretch();
  auto* window = object->AddComponent<WindowCollection>();
  window->window = Windows::Collection;
  window->state = WindowStates::disabled;
  GameObject* holder = Holder("CollectionHolder", object->transform());
  window->_WindowHolder = holder;

  engine::Image* panel =
      Picture("CollectionPanel", holder->transform(), art::kCollectionPanel, kCollectionPanelSize, kCollectionPanelAt);
  panel->raycastTarget = true;
  Label("CollectionTitle", holder->transform(), "Collection", kTitleFontSize, kCollectionTitleAt);

  // The pages get a common parent of their own, made before the tabs, so the tabs and buttons lie
  // over them.
  GameObject* screens = Holder("Screens", holder->transform());
  screens->AddComponent<ScreensGroup>();
  auto* group = holder->AddComponent<TabGroup>();
  struct TabLayout {
    Tabs name;
    const std::string* icon;
    const std::string* data;
  };
  // The table points at the path strings without copying them, so they have to outlive the loop.
  // The order here is the order on screen, and the first entry is the tab that starts open.
  const TabLayout tabs[] = {{Tabs::masks, &art::kMasksTab, &TabDataAsset::MasksPath},
                            {Tabs::blankets, &art::kBlanketsTab, &TabDataAsset::BlanketsPath},
                            {Tabs::accessories, &art::kAccessoriesTab, &TabDataAsset::AccessoriesPath}};
  int index = 0;
  for (const TabLayout& tab : tabs) {
    ScreenAccessories* screen =
        BuildScreen(std::string("Screen_") + std::string(TabsName(tab.name)), screens->transform());
    group->_tabs.emplace_back(BuildTab(index, tab.name, *tab.icon, holder->transform(), screen, index == 0));
    std::shared_ptr<TabData> data = LoadTab(*tab.data);
    // The group keeps each tab's data in a field of its own, so another tab needs a line here as
    // well as a row in the table.
    if (tab.name == Tabs::masks) group->_masks = data;
    if (tab.name == Tabs::blankets) group->_blankets = data;
    if (tab.name == Tabs::accessories) group->_accessories = data;
    ++index;
  }
  // The same constant feeds the group, the button's caption and its handler, so the price shown
  // and the price set stay equal at 50.
  group->_price = kRandomPrice;
  group->_reward = kVideoMoney;
  group->_buyRandomButton.emplace_back(WideButton("RandomButton", holder->transform(), art_paths::kOrangeButton,
                                                  art::kCoin, std::to_string(kRandomPrice), "Random item", kRandomAt,
                                                  ButtonStateHandler::BuyType::money, kRandomPrice));
  // Paid for with a video, so the handler's price is 0. The 1500 in the caption is the same
  // constant the group received as its reward.
  ButtonStateHandler* reward =
      WideButton("MoneyVideoButton", holder->transform(), art_paths::kBlueButton, art::kVideo,
                 "+" + std::to_string(kVideoMoney), "More money", kRewardAt, ButtonStateHandler::BuyType::rewarded, 0);
  // Here the group wants the plain button, while its list of random buttons takes the handlers
  // themselves.
  group->_buttonsReward.emplace_back(reward->GetButton());
  window->_exitButton = ExitButton("CollectionExit", holder->transform(), kCollectionExitAt);

  // Over everything of the window while a roulette runs.
  GameObject* blocker = scenes::CreateFullScreenPanel("ClickBlocker", holder->transform(), kClear);
  // The panel is fully transparent but still catches the pointer, so it blocks presses without
  // changing the picture.
  blocker->GetComponent<engine::Image>()->raycastTarget = true;
  blocker->SetActive(false);
  group->clickBlocker = blocker;
  return window;
}

// --- wheel window: the wheel comes from its own template (whindow_wheel.h)

WhindowWheel* BuildWheelWindow(Transform* canvas) {
  GameObject* object = GameObject::CreateUI("WindowWheel", canvas);
  object->rectTransform()->Stretch();
  auto* window = object->AddComponent<WhindowWheel>();
  window->window = Windows::Wheel;
  window->state = WindowStates::disabled;
  GameObject* holder = Holder("WheelHolder", object->transform());
  window->_WindowHolder = holder;
  // An empty, full-size place for the wheel to be put under. The exit button is created after it
  // and therefore stays on top of the wheel.
  window->_wheelRoot = Holder("WheelRoot", holder->transform())->transform();
  window->_exitButton = ExitButton("WheelExit", holder->transform(), kWheelExitAt);
  return window;
}

}  // namespace

// Needs the camera of the built house, which the view at the bottom of the canvas receives; the
// windows themselves do not depend on it.
void BuildWindows(engine::Camera* camera) {
  engine::Canvas* canvas = scenes::CreateScreenCanvas("MetaCanvas", kMetaCanvasOrder);
  // Created first so that it lies under the windows; stretched, it covers the whole canvas.
  GameObject* view = GameObject::CreateUI("MetaView", canvas->transform());
  view->rectTransform()->Stretch();
  auto* picture = view->AddComponent<MetaView>();
  picture->_camera = camera;
  picture->raycastTarget = true;  // nothing of the level underneath can be pressed

  // The manager is a plain scene object outside the canvas, so hiding parts of the interface does
  // not switch it off.
  auto* manager = GameObject::Create("WindowManager")->AddComponent<WindowManager>();
  // The wheel window comes first so the main window finds whether it has a wheel.
  WhindowWheel* wheel = BuildWheelWindow(canvas->transform());
  WindowMain* main = BuildMainWindow(canvas->transform());
  WindowUpgrade* upgrade = BuildUpgradeWindow(canvas->transform());
  WindowCollection* collection = BuildCollectionWindow(canvas->transform());
  // Filled only after the four windows exist. The order of this list differs from the order of
  // creation, which alone decides how the windows overlap.
  manager->_windows = {main, collection, upgrade, wheel};
  // Comes last and belongs to no window, so the counter lies over all four and stays in view when
  // one gives way to another.
  BuildMoneyCounter(canvas->transform());
}

}  // namespace meta_scene

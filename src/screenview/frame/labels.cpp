// Spoken lines in the main label, the refusal lines for a wrong item, the item label, and the
// screen's take-item wrappers around the inventory bar.
#include "engine/log.hpp"
#include "screenview/frame/internal.hpp"

namespace screenview {

using engine::Prop;

namespace {

// Used when a caller gives no usable number as the display time.
constexpr double kFallbackMs = 4000;
constexpr double kMainLabelAlpha = 0.88, kItemLabelAlpha = 0.85;
constexpr double kMainLabelFadeMs = 550, kHideLabelMs = 400, kItemLabelFadeMs = 200;
constexpr double kTooltipDelayMs = 700;

// The six refusal lines, said when an item does not fit.
const std::array<Line, 6> kRefusalLines = {{
    {{"That's not going to work.", "Ça ne va pas marcher.", "Это не сработает.",
      "Das wird nicht funktionieren.", "这样行不通。", "Eso no va a funcionar.", "Isso não vai funcionar.",
      "Non funzionerà.", "うまくいきそうにない。"},
     2400},
    {{"Nothing happened.", "Il ne s'est rien passé.", "Ничего не произошло.", "Nichts ist passiert.",
      "什么也没发生。", "No pasó nada.", "Nada aconteceu.", "Non è successo niente.", "何も起きなかった。"},
     2400},
    {{"I don't think that will work.", "Je ne pense pas que ça marchera.", "Не думаю, что это сработает.",
      "Ich glaube nicht, dass das funktioniert.", "我觉得这样没用。", "No creo que eso funcione.",
      "Acho que isso não vai funcionar.", "Non credo che funzionerà.", "それはうまくいかないと思う。"},
     2400},
    {{"That's not doing anything.", "Ça ne fait rien du tout.", "Это ничего не даёт.",
      "Das bewirkt gar nichts.", "这没有任何作用。", "Eso no hace nada.", "Isso não está fazendo nada.",
      "Non sta facendo niente.", "何の効果もない。"},
     2400},
    {{"Maybe I should try something else?", "Je devrais peut-être essayer autre chose ?",
      "Может, стоит попробовать что-нибудь другое?", "Vielleicht sollte ich etwas anderes versuchen?",
      "也许我该试试别的？", "¿Quizá debería probar otra cosa?", "Talvez eu deva tentar outra coisa?",
      "Forse dovrei provare qualcos'altro?", "何か別のことを試すべきかな？"},
     2800},
    {{"Uhh... No.", "Euh... Non.", "Э-э... Нет.", "Ähm... Nein.", "呃……不行。", "Eh... No.", "Hã... Não.",
      "Ehm... No.", "うーん……だめだ。"},
     2400},
}};

// A missing time or a text in its place is logged and replaced by the fallback, so the line is
// still shown for a while.
double displayMs(DisplayTime t) {
    switch (t.kind) {
        case DisplayTime::Kind::Number:
            return t.ms;
        case DisplayTime::Kind::Absent:
            engine::print("ERROR: delay_time is nil for animatemainlabel!");
            break;
        case DisplayTime::Kind::Text:
            engine::print("ERROR: delay_time is a stirng!");
            break;
    }
    return kFallbackMs;
}

// Sets both lines together, so a caller passes "" for the one that must stay blank. Either line
// may be missing.
void setLines(LabelBar& bar, const std::string& normal, const std::string& small) {
    if (bar.line) bar.line->setText(normal);
    if (bar.smallLine) bar.smallLine->setText(small);
}

// Schedules the first-playthrough tooltip when an item is taken. Setting "no" locks the inventory
// button until showCombineTooltip unlocks it, and also keeps a second item taken within the 700 ms
// from scheduling another tooltip.
void combineTooltipRule() {
    if (stateIs("hasseencombine", "no") && stateIs("playthroughs", "0") &&
        stateIs("canhideinventory", "yes")) {
        setState("canhideinventory", "no");
        after(kTooltipDelayMs, [] { showCombineTooltip(); });
    }
}

}  // namespace

// ---- main label --------------------------------------------------------------------------------

std::size_t smallLineThreshold(Language language) {
    // The limits are compared with std::string::size(), so they count bytes, not characters. In
    // UTF-8 a Cyrillic letter takes two bytes and most Chinese or Japanese characters three, so
    // 165 is roughly 82 Russian letters and 85 roughly 28 Chinese characters.
    switch (language) {
        case Language::French:
            return 95;
        case Language::Russian:
            return 165;
        case Language::Chinese:
        case Language::Japanese:
            return 85;
        default:
            return 100;
    }
}

// Shows a line at once and schedules its fade, replacing whatever the label was showing. The new
// text goes in through resetLabel or resetLabel2, which also restore the opacity.
void animateMainLabel(const TextSet& texts, DisplayTime time) {
    auto& s = screen();
    const double ms = displayMs(time);
    const Language lang = currentLanguage();
    const std::string text = texts.in(lang);
    const std::string shown = " " + text + " ";
    // The length is taken without the two padding spaces. An English text of 100 bytes still uses
    // the normal line; 101 bytes moves it to the small one.
    if (text.size() > smallLineThreshold(lang)) {
        resetLabel2(shown);
    } else {
        resetLabel(shown);
    }
    // The previous line's timer would otherwise fade this one too early. The tween may come from
    // fadeOutMainLabel or hideLabel, which share this id; the latter also blanks the text when it
    // ends.
    cancel(s.labelFadeTimer);
    cancel(s.labelFadeTween);
    s.labelFadeTween = 0;
    // The factor scales every display time: a 2400 ms line with a factor of 1.5 stays for 3600 ms
    // before it starts to fade.
    s.labelFadeTimer = after(s.labelTimeFactor * ms, [] { fadeOutMainLabel(); });
}

void animateMainLabel(const Line& line) { animateMainLabel(line.text, line.ms); }

// The card is centred on the screen and starts fully transparent, so the caller has to raise its
// alpha to show it.
engine::Ref<engine::Text> attachTitleCard(const engine::GroupRef& group, const TextSet& texts,
                                          double fontDivisor) {
    const auto& s = screen();
    engine::TextOptions o;
    o.text = getStringByLanguage(texts);
    o.x = s.layout.W / 2;
    o.y = s.layout.H / 2;
    o.font = s.languageFont;
    o.fontSize = s.textUnit / fontDivisor;
    o.align = engine::Align::Center;
    auto card = engine::newText(group, o);
    card->keepWithin(engine::stage().area());
    card->fill = {1, 1, 1, 1};
    card->alpha = 0;
    return card;
}

// The nine texts must come in TextSet's order. They all have the same type, so the compiler does
// not notice two that are swapped.
void animateMainLabel(const char* en, const char* fr, const char* ru, const char* de, const char* zh,
                      const char* es, const char* pt, const char* it, const char* ja, DisplayTime ms) {
    animateMainLabel(TextSet{en, fr, ru, de, zh, es, pt, it, ja}, ms);
}

// The timer id is cleared because this is what the timer runs. Only the opacity changes here; the
// text stays in the lines, unlike in hideLabel.
void fadeOutMainLabel() {
    auto& s = screen();
    s.labelFadeTimer = 0;
    if (!s.mainLabel.group) return;
    s.labelFadeTween = transition(s.mainLabel.group, tweenTo(kMainLabelFadeMs, {{Prop::Alpha, 0}}));
}

// Blanks the small line as well, because the two lines overlap. Does nothing before the label is
// built.
void resetLabel(const std::string& text) {
    auto& bar = screen().mainLabel;
    if (!bar.group) return;
    bar.group->alpha = kMainLabelAlpha;
    setLines(bar, text, "");
}

// The counterpart for long texts: fills the small line and blanks the normal one.
void resetLabel2(const std::string& text) {
    auto& bar = screen().mainLabel;
    if (!bar.group) return;
    bar.group->alpha = kMainLabelAlpha;
    setLines(bar, "", text);
}

void hideLabel() {
    auto& s = screen();
    if (!s.mainLabel.group) return;
    // A running fade is dropped so that two tweens do not drive the same opacity. The text is
    // cleared only when the new fade ends, so it fades together with the bar.
    cancel(s.labelFadeTween);
    s.labelFadeTween = transition(s.mainLabel.group, tweenTo(kHideLabelMs, {{Prop::Alpha, 0}},
                                                             [] { setLines(screen().mainLabel, "", ""); }));
}

// ---- refusal lines -----------------------------------------------------------------------------

const std::array<Line, 6>& refusalLines() { return kRefusalLines; }

void setItemLabelForBadUsage() {
    // n runs from 1 to 6, hence the index n - 1. The same line can come up twice in a row.
    const int n = engine::random().range(1, static_cast<int>(kRefusalLines.size()));
    animateMainLabel(kRefusalLines[static_cast<size_t>(n - 1)]);
}

// ---- item label --------------------------------------------------------------------------------

void resetItemLabel(const std::string& text) {
    auto& s = screen();
    if (!s.itemLabel.group) return;
    cancel(s.itemLabelFadeTween);  // a fade still running would hide the new name
    s.itemLabelFadeTween = 0;
    s.itemLabel.group->alpha = kItemLabelAlpha;
    setLines(s.itemLabel, text, "");
}

// Like resetItemLabel, but for names that need the small line.
void resetItemLabelSmall(const std::string& text) {
    auto& s = screen();
    if (!s.itemLabel.group) return;
    cancel(s.itemLabelFadeTween);
    s.itemLabelFadeTween = 0;
    s.itemLabel.group->alpha = kItemLabelAlpha;
    setLines(s.itemLabel, "", text);
}

// Hides without a fade and also forgets the selected item's name, so calling it affects more than
// the label. In scene 254 it clears the good-item flag too, provided the scene's group exists and
// holds its puzzle.
void hideItemLabel() {
    auto& s = screen();
    if (s.itemLabel.group) s.itemLabel.group->alpha = 0;
    if (s.itemLabel.line) s.itemLabel.line->setText("");
    s.selectedItemName.clear();
    if (stateIs("scene", "254")) {
        const auto g = locationGroup(254);
        if (g && g->fields.has("scene254Puzzle")) scene254SetIsGoodItemPressed(false);
    }
}

// The selected name stays set during the 200 ms fade and is cleared by hideItemLabel at its end.
// The tween id is zeroed first because that tween is over.
void hideItemLabelFade() {
    auto& s = screen();
    if (!s.itemLabel.group) return;
    s.itemLabelFadeTween = transition(s.itemLabel.group, tweenTo(kItemLabelFadeMs, {{Prop::Alpha, 0}}, [] {
                                          screen().itemLabelFadeTween = 0;
                                          hideItemLabel();
                                      }));
}

// ---- take-item wrappers ------------------------------------------------------------------------

void takeItem(const std::string& key, const std::string& value, const TextSet& texts, const std::string& item,
              DisplayTime ms) {
    // The tooltip rule runs before the inventory takes the item. Afterwards the inventory picture
    // and the combine button are brought into line with the bar's state, the button without a
    // slide.
    combineTooltipRule();
    if (screen().inventory) screen().inventory->takeItem(key, value, texts, item, ms);
    loadInvImage();
    setCombineButton();
}

void takeItem(const std::string& key, const std::string& value, const char* en, const char* fr,
              const char* ru, const char* de, const char* zh, const char* es, const char* pt, const char* it,
              const char* ja, const std::string& item, DisplayTime ms) {
    takeItem(key, value, TextSet{en, fr, ru, de, zh, es, pt, it, ja}, item, ms);
}

// Leaves out the tooltip rule, so an item taken this way neither schedules the tooltip nor locks
// the inventory button.
void takeItemNoLabel(const std::string& key, const std::string& value, const std::string& item) {
    if (screen().inventory) screen().inventory->takeItemNoLabel(key, value, item);
    loadInvImage();
    setCombineButton();
}

// Only passes the removal on; the inventory picture and the combine button are not refreshed here.
void removeItemNamedGlobal(const std::string& item) {
    if (screen().inventory) screen().inventory->removeItemNamed(item);
}

}  // namespace screenview

// The texts shown side by side, in all nine languages at once: every title page as the player reaches
// it (each entry under the control it belongs to), and the buttons of every alert and prompt in their
// order. Each table is written out here, row by language; none is taken from the game's own tables.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "homeview_fixture.hpp"
#include "locations_fixture.hpp"
#include "screenview/hints/hints.hpp"

namespace {

using homeview::testing::TitleTest;
using Texts = std::vector<std::string>;

// ---- title pages ------------------------------------------------------------------------------

struct PageRow {
    // The value saved as the "language" state, and also part of picture names such as
    // title_german.png. It is a key and is not expected on screen.
    const char* language;
    const char* start;
    // Expected in place of start on the main page when the "starting" state is "no".
    const char* cont;
    // Expected on two pages: as an entry of the main page, where it is tied to settingsAction, and
    // again on the settings page itself, where no control is checked for it.
    const char* settings;
    const char* moreGames;
    const char* nowAvailable;
    // Like audio below, this text is expected both as an entry of the settings page and on the
    // page that entry opens.
    const char* display;
    const char* audio;
    const char* reset;
    // One text serves four pages, each with its own handler: settingsBackAction,
    // fadeOutAudioGroupToSettings, fadeOutDisplayGroupToSettings and difficultyBackAction.
    const char* back;
    const char* music;
    const char* sound;
    const char* brightness;
    const char* languageLabel;
    const char* colorBlind;
    const char* difficulty;
    const char* normal;  // the selector's labels, without their spaces
    const char* hard;
    // Expected as soon as the difficulty page opens; hardDescription must replace it once the
    // second segment is tapped.
    const char* normalDescription;
    const char* hardDescription;
};

// clang-format off
const PageRow kPageRows[] = {
    {"english", " Start ", " Continue ", " Settings ", " More Games ", " Now available! ", " Display ",
     " Audio ", " Reset Game ", " Back ", " Music Volume ", " Sound Volume ", " Brightness ", " Language ",
     " Color Blind Mode ", " Difficulty ", "Normal", "Hard",
     "• Hints enabled\n• Help with puzzles", "• Hints disabled\n• No help with puzzles"},
    {"french", " Commencer ", " Continuer ", " Options ", " Autres Jeux ", " Disponible maintenant! ",
     " Affichage ", " Audio ", " Réinitialiser ", " Retour ", " Musique ", " Effets Sonores ",
     " Luminosité ", " Langage ", " Mode Daltonien ", " Difficulté ", "Normal", "Difficile",
     "• Avec indices\n• Aide avec les puzzles", "• Sans indices\n• Sans l'aide avec les puzzles"},
    {"german", " Start ", " Fortsetzen ", " Einstellungen ", " Mehr Spiele ", " Jetzt erhältlich! ",
     " Anzeige ", " Audio ", " Zurücksetzen ", " Zurück ", " Musiklautstärke ", " Lautstärke ",
     " Helligkeit ", " Sprache ", " Farbenblind Modus ", " Schwierigkeit ", "Normal", "Schwierig",
     "• Tipps aktiviert\n• Hilf mit Rätseln", "• Tipps deaktiviert\n• Keine Hilfe bei Rätseln"},
    {"russian", " Начните ", " Продолжать ", " Настройки ", " Больше Игр ", " Теперь доступна! ",
     " Дисплей ", " Аудио ", " Сброс ", " Вернуться ", " Музыка ", " Звук ", " Яркость ", " Язык ",
     " Режим Дальтоника ", " Трудность ", "Легкий", "Трудный",
     "• С подсказками\n• Помогите с головоломками", "• Подсказки отключены\n• Нет помощи с головоломками"},
    {"chinese", " 开始 ", " 继续 ", " 设置 ", " 更多游戏 ", " 现在可用！ ", " 显示 ", " 音频 ", " 重置游戏 ",
     " 回去 ", " 音乐 ", " 声音特效 ", " 亮度 ", " 语言 ", " 色盲模式 ", " 困难 ", "正常", "困难",
     "• 提示启用\n• 拼图帮助可用", "• 提示已禁用\n• 没有谜题的帮助"},
    {"spanish", " Comenzar ", " Continuar ", " Configuraciones ", " Más Juegos ", " ¡Disponible ahora! ",
     " Pantalla ", " Audio ", " Reiniciar el juego ", " Regresa ", " Volumen de la Música ",
     " Volumen de sonido ", " Luminosidad ", " Idioma ", " Modo Daltónico ", " Dificultad ", "Normal",
     "Difícil", "• Consejos habilitados\n• Ayuda con los rompecabezas",
     "• Consejos desactivados\n• No hay ayuda con los rompecabezas"},
    {"portuguese", " Começar ", " Continuar ", " Configuração ", " Mais Jogos ", " Agora disponível! ",
     " Exibição ", " Áudio ", " Reinciar ", " Voltar ", " Volume da Música ", " Volume do Som ",
     " Luminosidade ", " Língua ", " Modo Daltônico ", " Dificuldade ", "Normal", "Difícil",
     "• Dicas activadas\n• Ajuda com puzzles", "• Dicas desactivadas\n• Nenhuma ajuda com puzzles"},
    {"italian", " Iniziare ", " Continua ", " Impostazioni ", " Più Giochi ", " Disponibile ora! ",
     " Display ", " Audio ", " Ripristina gioco ", " Tornare ", " Volume della musica ",
     "\tVolume del suono ", " Luminosità ", " Linguaggio ", " Modalità Daltonico ", " Difficoltà ",
     "Normale", "Difficile", "• Suggerimenti abilitati\n• Aiuto con i puzzle",
     "• Suggerimenti disabilitato\n• Nessun aiuto con i puzzle"},
    {"japanese", " 開始 ", " 続ける ", " 設定 ", " 他のゲーム ", " 今すぐ購入！", " ディスプレイ ",
     " オーディオ ", " リセット ", " 戻る ", " 音楽の音量 ", " 効果音の音量 ", " 画面の明るさ ", " 言語 ",
     " カラーブラインド ", " 難易度選択 ", "標準", "難い",
     "• ヒントが有効になっています\n• パズルのヘルプが利用可能です",
     "• ヒントは無効になっています\n• パズルにはヘルプオプションがありません"},
};
// The language wheel's rows, the same in every language, top to bottom.
const Texts kWheelLabels = {"English", "Français", "Pусский", "Deutsch", "中文",
                            "日本語", "Español", "Português", "Italiano"};
// The language each wheel row selects.
const char* const kWheelLanguages[] = {"english", "french",  "russian",    "german", "chinese",
                                       "japanese", "spanish", "portuguese", "italian"};
// clang-format on

struct InfoRow {
    const char* language;
    // Compared character for character, so the blank at the end of each row belongs to the
    // expected text.
    const char* info;
};
// The colour-blind information of the popup.
const InfoRow kInfoRows[] = {
    {"english", "For people who might have difficulty solving colour based puzzles, enable this mode "},
    {"french",
     "Pour les personnes qui pourraient avoir des difficultés à résoudre des puzzles en couleur, activez ce "
     "mode "},
    {"german",
     "Für Leute, die Schwierigkeiten haben könnten, farbbasierte Rätsel zu lösen, aktivieren Sie diesen "
     "Modus "},
    {"russian",
     "Для людей, которым может быть сложно решать головоломки на основе цвета, включите этот режим. "},
    {"chinese", "对于可能难以解决基于颜色的谜题的人，请启用此模式 "},
    {"japanese", "色ベースのパズルを解くのが難しいかもしれない人のために、このモードを有効にしてください "},
    {"spanish",
     "Para personas que pueden tener dificultad para resolver acertijos basados en el color, habilite este "
     "modo "},
    {"portuguese",
     "Para pessoas que possam ter dificuldade em resolver puzzles baseados em cores, activa este modo "},
    {"italian",
     "Per le persone che potrebbero avere difficoltà a risolvere i puzzle a colori, attivare questa "
     "modalità "},
};

// Gives the popup text for a language key. An unlisted key yields an empty string and not null,
// because the caller builds a std::string from the result.
const char* infoIn(const std::string& language) {
    for (const InfoRow& r : kInfoRows) {
        if (language == r.language) return r.info;
    }
    return "";
}

// Turns a language key into the wheel's row number, which counts from 1: "german" stands at index
// 3 and gives 4. An unknown key gives 0, which is no row of the wheel.
int wheelRowOf(const std::string& language) {
    // The bound is the length of kWheelLanguages written out, so a language added there needs this
    // number changed too.
    for (int i = 0; i < 9; ++i) {
        if (language == kWheelLanguages[i]) return i + 1;
    }
    return 0;
}

// Puts back the blanks that the table leaves out of the selector's labels: "Hard" becomes " Hard
// ".
std::string spaced(const char* word) { return std::string(" ") + word + " "; }

// Adds to the title fixture what the tables need: opening the title in a given language and state,
// finding the texts that lie on a control, and comparing a whole page with its row.
class TitleTextTable : public TitleTest {
protected:
    // With starting "yes" the main page offers Start, with "no" it offers Continue. Tests call
    // this repeatedly, once for each language, within one test body.
    void openTitle(const char* language, const char* starting) {
        enterTitleWith({{"language", language}, {"starting", starting}});
    }
    // Takes its list by value, so the caller's order is left alone. Comparing two sorted lists
    // ignores order but still counts duplicates.
    static Texts sorted(Texts t) {
        std::sort(t.begin(), t.end());
        return t;
    }
    // The shown texts whose centre lies on the control of that handler.
    Texts textsOn(const std::string& handler) const {
        Texts out;
        const auto c = control(handler);
        // A control that isn't found gives an empty list. expectPage wants exactly one text, so a
        // missing control shows up as a failed comparison.
        if (!c) return out;
        const auto box = c->contentBounds();
        // A lambda has no name to call itself by, so it receives itself as self. Returning at a
        // hidden or fully transparent object skips its whole subtree, so the children of a
        // faded-out group are not counted even if they are opaque themselves.
        auto visit = [&](auto& self, const engine::ObjectRef& o) -> void {
            // The wheel's rows scroll under its clip, over whatever lies below it.
            if (!o->isVisible || o->alpha <= 0 || std::dynamic_pointer_cast<engine::PickerWheel>(o)) return;
            if (auto t = std::dynamic_pointer_cast<engine::Text>(o)) {
                const auto b = t->contentBounds();
                // The centre decides, not the overlap: a text from x 90 to 210 has its centre at
                // 150 and belongs to a control from 100 to 200, although it sticks out on both
                // sides.
                const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
                // The comparisons are strict, so a centre exactly on the control's edge does not
                // count.
                if (x > box.xMin && x < box.xMax && y > box.yMin && y < box.yMax) out.push_back(t->text());
            }
            if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
                for (const auto& child : g->children()) self(self, child);
            }
        };
        // The walk starts at the stage's root and not at the current page, so a stray text from
        // another page lying over the control is found as well.
        visit(visit, engine::stage().root());
        return out;
    }
    // The page now shown holds exactly these texts, and each control shows its own entry.
    void expectPage(const char* page, const Texts& all,
                    const std::vector<std::pair<const char*, std::string>>& entries) {
        SCOPED_TRACE(page);
        // Both sides are sorted, so only the set of texts matters, with repeats counted. A text
        // left over from another page or language fails here just as a missing one does.
        EXPECT_EQ(sorted(shownTexts()), sorted(all));
        for (const auto& [handler, text] : entries) {
            // The expected list has one element, so two texts lying on the same control fail, even
            // if one of them is right.
            EXPECT_EQ(textsOn(handler), Texts{text}) << handler;
        }
    }
};

// Every page reached by its taps in every language: the page shows its row's texts, nothing of another
// page or language, each entry on its own control.
TEST_F(TitleTextTable, EveryPageShowsItsLanguagesRowUnderItsControls) {
    // Each round is one walk through the menu: main, settings, audio, settings, display, settings,
    // main, difficulty. The order matters, because every go() needs the control of the page the
    // step before has opened.
    for (const PageRow& r : kPageRows) {
        SCOPED_TRACE(r.language);
        openTitle(r.language, "yes");
        // The nowAvailable text is expected on the page but tied to no control, so only its
        // presence is checked.
        expectPage(
            "main", {r.start, r.settings, r.moreGames, r.nowAvailable},
            {{"startGameAction", r.start}, {"settingsAction", r.settings}, {"moreGamesAction", r.moreGames}});

        go("settingsAction");
        expectPage("settings", {r.settings, r.display, r.audio, r.reset, r.back},
                   {{"fadeOutSettingsGroupToDisplay", r.display},
                    {"fadeOutSettingsGroupToAudio", r.audio},
                    {"resetGameAction", r.reset},
                    {"settingsBackAction", r.back}});

        go("fadeOutSettingsGroupToAudio");
        expectPage("audio", {r.audio, r.music, r.sound, r.back}, {{"fadeOutAudioGroupToSettings", r.back}});

        go("fadeOutAudioGroupToSettings");
        go("fadeOutSettingsGroupToDisplay");
        // All nine wheel rows count as shown texts, whichever one is centred. textsOn passes over
        // the wheel, so a row lying across the back button does not disturb that button's check.
        Texts display = {r.display, r.brightness, r.languageLabel, r.colorBlind, r.back};
        display.insert(display.end(), kWheelLabels.begin(), kWheelLabels.end());
        expectPage("display", display, {{"fadeOutDisplayGroupToSettings", r.back}});
        auto wheel = homeview::home()->displayPage->fields.object<engine::PickerWheel>("wheel");
        ASSERT_TRUE(wheel);
        // The wheel must open on the language already saved: for "spanish" that is row 7.
        EXPECT_EQ(wheel->selectedRow(), wheelRowOf(r.language));
        auto title = homeview::home()->root->fields.object<engine::Image>("titlescreen");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->file, std::string("title_") + r.language + ".png");

        go("fadeOutDisplayGroupToSettings");
        go("settingsBackAction");
        go("startGameAction");
        // A new game leads from Start to this page. The normal description is listed and the hard
        // one is not, so the page must open with the normal choice in force.
        expectPage("difficulty",
                   {r.difficulty, spaced(r.normal), spaced(r.hard), r.normalDescription, r.start, r.back},
                   {{"tapSegment1", spaced(r.normal)},
                    {"tapSegment2", spaced(r.hard)},
                    {"startGameDifficultyAction", r.start},
                    {"difficultyBackAction", r.back}});
        // The tap has to swap the descriptions. Checking only that the hard one appears would let
        // both stand on the page together.
        ASSERT_TRUE(tap("tapSegment2"));
        EXPECT_TRUE(shows(r.hardDescription));
        EXPECT_FALSE(shows(r.normalDescription));

        // A saved game: Continue in Start's place.
        openTitle(r.language, "no");
        // The handler is still startGameAction; only the text on it differs from that of a new
        // game.
        expectPage("main, saved game", {r.cont, r.settings, r.moreGames, r.nowAvailable},
                   {{"startGameAction", r.cont}});
    }
}

// Each row of the language wheel, the last and the first included, chosen by a drag from wherever the
// wheel stands: the wheel centres and lights that row, the title picture and every shown text follow,
// and the display page stays in view.
TEST_F(TitleTextTable, EachWheelRowShowsItsLanguageAtOnce) {
    // The explicit return type makes this a reference into the static table instead of a copy of
    // the row. An unknown key throws, which ends the test with that key as the message.
    const auto rowOf = [](const char* language) -> const PageRow& {
        for (const PageRow& r : kPageRows) {
            if (std::string(r.language) == language) return r;
        }
        throw std::runtime_error(language);
    };
    const engine::Color textColour{0.198, 0.236, 0.247}, selectedColour{0.329, 0.394, 0.412};
    openTitle("english", "yes");
    go("settingsAction");
    go("fadeOutSettingsGroupToDisplay");
    auto wheel = homeview::home()->displayPage->fields.object<engine::PickerWheel>("wheel");
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(tap("cbInfoButton"));  // an open popup stays open through every change
    harness->advance(300);
    // The row the wheel is taken to stand on. It starts at 1 because the title was opened in
    // English, the first row.
    int at = 1;
    // Covers all nine rows with moves in both directions, including the full length both ways (1
    // to 9, then 9 to 1). It ends on row 1, which the English check after the loop depends on.
    for (const int row : {9, 1, 5, 2, 8, 3, 6, 4, 7, 1}) {
        // Rows count from 1 and the array from 0, so row 9 reads index 8, "italian".
        const char* language = kWheelLanguages[row - 1];
        SCOPED_TRACE(language);
        const auto hit = control("languageWheelOnSelect");
        ASSERT_TRUE(hit);
        const auto b = hit->contentBounds();
        const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
        // Dragging up brings later rows to the centre. From row 1 to row 9 the finger moves 8 row
        // heights up; from 9 back to 1 the difference is -8, and it moves the same distance down.
        harness->drag({cx, cy}, {cx, cy - (row - at) * wheel->options().rowHeight});
        // Lets the wheel come to rest before its row, colours and positions are read.
        harness->advance(1000);
        // Follows the row that was asked for, not the one the wheel reports. After one miss the
        // later drags start from a wrong row as well, so the first failure is the one to look at.
        at = row;
        EXPECT_EQ(wheel->selectedRow(), row);
        EXPECT_EQ(text("language"), language);

        // The wheel: its rows in their order, the chosen one lit and centred in the wheel.
        std::vector<engine::Ref<engine::Text>> rows;
        // Gathers the wheel's texts in the order of its object tree, which is then held against
        // the labels from top to bottom. The return type is spelled out because the lambda calls
        // itself before it could be deduced.
        auto collect = [&](auto& self, const engine::ObjectRef& o) -> void {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(o)) rows.push_back(t);
            if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
                for (const auto& child : g->children()) self(self, child);
            }
        };
        collect(collect, wheel);
        // An ASSERT, since the loop and the lookup by row - 1 below index both lists by the same
        // positions.
        ASSERT_EQ(rows.size(), kWheelLabels.size());
        const auto wb = wheel->contentBounds();
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->text(), kWheelLabels[i]);
            // Exactly one index matches, so this also proves that the row lit before has gone back
            // to the plain colour.
            const bool chosen = static_cast<int>(i) + 1 == row;
            const engine::Color want = chosen ? selectedColour : textColour;
            EXPECT_NEAR(rows[i]->fill.r, want.r, 1e-9) << kWheelLabels[i];
            EXPECT_NEAR(rows[i]->fill.g, want.g, 1e-9) << kWheelLabels[i];
        }
        // The highlight alone would not show that the wheel has stopped in the right place, so the
        // row's vertical centre is compared with the wheel's.
        const auto chosen = rows[static_cast<size_t>(row - 1)]->contentBounds();
        EXPECT_NEAR((chosen.yMin + chosen.yMax) / 2, (wb.yMin + wb.yMax) / 2, 1e-6);

        const PageRow& r = rowOf(language);
        // The same list as for a freshly opened display page, plus the popup's information,
        // because the popup was opened before the loop and must change language along with the
        // page.
        Texts display = {r.display, r.brightness, r.languageLabel, r.colorBlind, r.back};
        display.insert(display.end(), kWheelLabels.begin(), kWheelLabels.end());
        display.emplace_back(infoIn(language));
        expectPage("display", display, {{"fadeOutDisplayGroupToSettings", r.back}});
        // The opacity of the open popup: it must be neither closed nor halfway through a fade
        // after the change.
        EXPECT_NEAR(homeview::home()->popup->alpha, 0.88, 1e-12);
        auto title = homeview::home()->root->fields.object<engine::Image>("titlescreen");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->file, std::string("title_") + language + ".png");
        // The field could still hold a picture with the right name that has already been taken off
        // the stage; this rules that out.
        EXPECT_FALSE(title->isRemoved());
        EXPECT_DOUBLE_EQ(homeview::home()->displayPage->alpha, 1);
    }
    // Back on the menu, in the last language chosen.
    go("fadeOutDisplayGroupToSettings");
    go("settingsBackAction");
    const PageRow& english = rowOf("english");
    // With no entries given, only the set of texts is compared, which is enough to show that the
    // menu follows the language chosen on another page.
    expectPage("main", {english.start, english.settings, english.moreGames, english.nowAvailable}, {});
}

// The colour-blind information in the open popup, in every language.
TEST_F(TitleTextTable, TheOpenInfoPopupSpeaksEachLanguage) {
    // Opens the title afresh for each language, unlike the wheel test, where the language changes
    // under an open popup.
    for (const InfoRow& r : kInfoRows) {
        SCOPED_TRACE(r.language);
        openTitle(r.language, "yes");
        go("settingsAction");
        go("fadeOutSettingsGroupToDisplay");
        // Without this check, a text that was on the page all along would pass the one after the
        // tap.
        EXPECT_FALSE(shows(r.info));  // closed
        ASSERT_TRUE(tap("cbInfoButton"));
        harness->advance(300);
        EXPECT_TRUE(shows(r.info));
    }
}

// ---- alerts and prompts -------------------------------------------------------------------------

struct AlertRow {
    const char* language;
    const char* title;
    const char* message;
    // Expected as the first button, which the tests press with answer(1); no is the second,
    // answer(2).
    const char* yes;
    const char* no;
};

// clang-format off
const AlertRow kResetRows[] = {
    {"english", "Reset Game", "Are you sure you want to reset the game?", "Yes", "No"},
    {"french", "Réinitialiser", "Êtes-vous certain que vous voulez réinitialiser le jeu?", "Oui", "Non"},
    {"russian", "Сбросить игру", "Вы уверены, что хотите сбросить игру?", "Да", "Нет"},
    {"german", "Spiel zurücksetzen", "Sind Sie sicher, dass Sie das Spiel zurücksetzen möchten?", "Ja", "Nein"},
    {"chinese", "重置游戏", "你确定要重启游戏吗?", "是", "不是的"},
    {"japanese", "ゲームをリセットする", "ゲームをリセットしますか？", "はい", "いいえ"},
    {"spanish", "Reiniciar el juego", "¿Estás seguro de que quieres reiniciar el juego?", "Sí", "No"},
    {"portuguese", "Reiniciar o jogo", "Tem certeza de que deseja reiniciar o jogo?", "Sim", "Não"},
    {"italian", "Ripristina gioco", "Sei sicuro di voler ripristinare il gioco?", "Sì", "No"},
};
// Titles and messages differ from prompt to prompt, but the words for yes and no are the same in
// all three tables.
const AlertRow kRatingRows[] = {
    {"english", "Thank you for playing!", "We hope you enjoyed the game! Would you like to rate it?", "Yes", "No"},
    {"french", "Merci d'avoir joué!", "Nous espérons que vous avez apprécié le jeu! Voulez-vous évaluer le jeu?",
     "Oui", "Non"},
    {"russian", "Спасибо за игру!", "Надеемся, вам понравилось! Оценить игру?", "Да", "Нет"},
    {"german", "Danke, dass du das Spiel spielst!", "Wir hoffen, es hat dir gefallen! Möchten Sie das Spiel bewerten?",
     "Ja", "Nein"},
    {"chinese", "感谢您玩游戏！", "希望您喜欢！ 您想对游戏进行评分吗？", "是", "不是的"},
    {"japanese", "プレイしてくれてありがとう！",
     "あなたがゲームを楽しんだことを願っています！ あなたはゲームに評価を与えたいですか？", "はい", "いいえ"},
    {"spanish", "¡Gracias por jugar el juego!", "¡Esperamos que lo hayas disfrutado! ¿Te gustaría calificar el juego?",
     "Sí", "No"},
    {"portuguese", "Obrigado por jogar o jogo!", "Nós esperamos que você tenha apreciado! Deseja avaliar o jogo?",
     "Sim", "Não"},
    {"italian", "Grazie per aver giocato!", "Speriamo ti sia piaciuto! Ti piacerebbe valutare il gioco?", "Sì", "No"},
};
const AlertRow kRecapRows[] = {
    {"english", "Skip recap", "Are you sure you want to skip the recap?", "Yes", "No"},
    {"french", "Sauter le récapitulatif", "Voulez-vous vraiment ignorer le récapitulatif?", "Oui", "Non"},
    {"russian", "Пропустить резюме", "Вы уверены, что хотите пропустить резюме?", "Да", "Нет"},
    {"german", "Rückblick überspringen?", "Sind Sie sicher, dass Sie die Zusammenfassung überspringen möchten?",
     "Ja", "Nein"},
    {"chinese", "跳过回顾？", "您确定要跳过回顾吗？", "是", "不是的"},
    {"japanese", "要約をスキップ", "要約をスキップしてもよろしいですか？", "はい", "いいえ"},
    {"spanish", "¿Saltar la recapitulación?", "¿Seguro que quieres saltarte la recapitulación?", "Sí", "No"},
    {"portuguese", "Ignorar a recapitulação?", "Tem certeza de que deseja pular a recapitulação?", "Sim", "Não"},
    {"italian", "Salta il riassunto?", "Sei sicuro di voler saltare il riepilogo?", "Sì", "No"},
};
// clang-format on

void expectAlert(const engine::Alert* alert, const AlertRow& row) {
    // A failed ASSERT ends only this helper, which keeps a null alert from being read below; the
    // calling test goes on with its next line.
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, row.title);
    EXPECT_EQ(alert->message, row.message);
    // Compares the whole list, so a swapped order or a third button fails too.
    EXPECT_EQ(alert->buttons, (Texts{row.yes, row.no}));
}

// Starts from a saved game, since only then can declining be told from a reset: "starting" has to
// be "no" still after the second button.
TEST_F(TitleTextTable, ResetGameAsksInEachLanguageWithYesFirst) {
    for (const AlertRow& r : kResetRows) {
        SCOPED_TRACE(r.language);
        openTitle(r.language, "no");
        go("settingsAction");
        ASSERT_TRUE(tap("resetGameAction"));
        expectAlert(harness->alert(), r);
        ASSERT_TRUE(harness->answer(2));
        EXPECT_EQ(text("starting"), "no");  // No kept the game
    }
}

TEST_F(TitleTextTable, TheRatingPromptAsksInEachLanguageWithYesFirst) {
    for (const AlertRow& r : kRatingRows) {
        SCOPED_TRACE(r.language);
        enterTitleWith(
            {{"language", r.language}, {"shouldreset", "yes"}});  // the prompt: 1000 ms after the build
        harness->advance(100);
        expectAlert(harness->alert(), r);
        // The one prompt here that is answered with Yes, because its effect can be read back from
        // the "hasgivenreview" state.
        ASSERT_TRUE(harness->answer(1));
        EXPECT_EQ(text("hasgivenreview"), "yes");
    }
}

class RecapPromptTable : public support::ScreenTest {
protected:
    RecapPromptTable() : ScreenTest("recap-texts") {}
};

TEST_F(RecapPromptTable, SkippingTheRecapAsksInEachLanguageWithYesFirst) {
    for (const AlertRow& r : kRecapRows) {
        SCOPED_TRACE(r.language);
        // The first round finds no harness yet. Every later one has to leave the scene and stop
        // the engine of the round before, since the language is written into a new game for a
        // newly started engine.
        if (harness) {
            leave();
            stopEngine();
        }
        addAsset("ondrel2_intro_cin.mp4");
        startEngine(config());
        // A copy, so the states added for one language do not pile up in the shared list.
        auto states = support::kStartedGame;
        states.emplace_back("starting", "yes");
        states.emplace_back("language", r.language);
        writeNewGame(states);
        screenview::registerScene();
        enter();
        // The tap must come while the film is running, as it is the tap during playback that
        // brings up the prompt.
        advance(8000);  // the film plays
        harness->tap(400, 250);
        expectAlert(harness->alert(), r);
        ASSERT_TRUE(harness->answer(2));
        // Declining must simply close the prompt, with no second one behind it.
        EXPECT_FALSE(harness->alert());
    }
}

// The image-hint viewer's buttons are pictures in the player's language: the next-page button on every
// page but the last, the solve button on the last (the only one of a one-page set).
class HintButtonsTable : public support::ScreenTest {
protected:
    HintButtonsTable() : ScreenTest("hint-buttons") {}
    // The picture now on the viewer's button, or an empty string if the button is absent, removed
    // or not an image. An empty result matches neither expected file name, so a missing button
    // fails the comparison.
    static std::string buttonFile() {
        const auto b = std::dynamic_pointer_cast<engine::Image>(
            screenview::objectById(screenview::screen().hintOverlay, "hintNext"));
        return b && !b->isRemoved() ? b->file : "";
    }
};

TEST_F(HintButtonsTable, EachLanguageShowsItsOwnButtonPictures) {
    for (const char* language : kWheelLanguages) {
        SCOPED_TRACE(language);
        if (harness) {
            leave();
            stopEngine();
        }
        startEngine(config());
        auto states = support::kStartedGame;
        states.emplace_back("language", language);
        writeNewGame(states);
        screenview::registerScene();
        enter();
        advance(2000);
        // The names are easily confused: SolveButton_ is the picture for turning the page, and
        // SolvePuzzle_ the one for the last page.
        const std::string next = std::string("hints/buttons/SolveButton_") + language + ".png";
        const std::string solve = std::string("hints/buttons/SolvePuzzle_") + language + ".png";
        // Three pages, so the button must read next, next, solve, with a press between each.
        screenview::loadHints("scene110_hint_", 3, [] {});
        advance(500);
        EXPECT_EQ(buttonFile(), next);
        // Looks the button up again at every press, so it does not rely on the same object
        // surviving a page turn. A failed ASSERT leaves only this lambda, not the test.
        const auto press = [&] {
            const auto b = screenview::objectById(screenview::screen().hintOverlay, "hintNext");
            ASSERT_TRUE(b);
            const auto box = b->contentBounds();
            harness->tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
        };
        press();
        EXPECT_EQ(buttonFile(), next);
        press();
        EXPECT_EQ(buttonFile(), solve);
        press();  // solved: the viewer closes
        advance(600);
        // With a single page the first is also the last, so the solve picture has to be there
        // without any press.
        screenview::loadHints("scene127_hint_", 1, [] {});
        advance(500);
        EXPECT_EQ(buttonFile(), solve);
    }
}

// The puzzle skip prompt: the same four texts at all six puzzles (but the padlock's English wording),
// Yes first. Only its English words are fixed by the design; the other languages' words for Yes are
// those every other prompt of the game uses.
class SkipPromptTable : public locations_testing::LocationsTest {};

TEST_F(SkipPromptTable, TheSixSkipPromptsAskAlikeInEachLanguageWithYesFirst) {
    struct Place {
        int location;
        // Set on top of a new game so that the puzzle at this location is still unsolved and its
        // skip prompt can come up.
        support::StateList states;
    };
    // Location 18 has to stay first: the comparison at the end of the test takes index 0 as the
    // one whose English message differs.
    const Place places[] = {
        {18, {{"woodpadlock", "locked"}, {"bpseen", "yes"}}},
        {70, {{"shelfpuzzle1", "no"}}},
        {71, {{"shelfpuzzle2", "no"}}},
        {72, {{"shelfpuzzle3", "no"}}},
        {107, {{"mempuzzle", "0"}}},
        {221,
         {{"fenceoutsideseen", "yes"},
          {"medicalcabinet", "open"},
          {"cellardoor", "open"},
          {"garagedoor", "closed"}}},
    };
    struct Yes {
        const char* language;
        const char* yes;
    };
    const Yes yesWords[] = {{"english", "Yes"}, {"french", "Oui"},     {"russian", "Да"},
                            {"german", "Ja"},   {"chinese", "是"},     {"japanese", "はい"},
                            {"spanish", "Sí"},  {"portuguese", "Sim"}, {"italian", "Sì"}};
    for (const Yes& y : yesWords) {
        SCOPED_TRACE(y.language);
        const bool english = std::string(y.language) == "english";
        // Holds copies of the alerts, one per place in the same order, so that seen[i] belongs to
        // places[i] and can still be read after the prompt has been answered.
        std::vector<engine::Alert> seen;
        for (const Place& p : places) {
            SCOPED_TRACE(p.location);
            // A new game for each place keeps the states of one puzzle from reaching the next.
            writeNewGame();
            setStates(p.states);
            data().set("language", y.language);
            enterAt(p.location);
            settle();
            screenview::hintButtonClick();
            const engine::Alert* alert = harness->alert();
            ASSERT_TRUE(alert);
            // Checked before the buttons are read by index.
            ASSERT_EQ(alert->buttons.size(), 2u);
            EXPECT_EQ(alert->buttons[0], y.yes);
            // The exact word for No is not fixed here, so the second button only has to differ
            // from Yes. That all six places use the same word is checked after the loop.
            EXPECT_NE(alert->buttons[1], y.yes);
            if (english) {
                EXPECT_EQ(alert->title, "Skip puzzle");
                EXPECT_EQ(alert->buttons, (Texts{"Yes", "No"}));
                EXPECT_EQ(alert->message, p.location == 18 ? "Are you sure that you want to skip the puzzle?"
                                                           : "Are you sure you want to skip the puzzle?");
            } else {
                // Catches a prompt that falls back to English: neither the English title nor the
                // opening of the English question may appear.
                EXPECT_NE(alert->title, "Skip puzzle");
                EXPECT_EQ(alert->message.find("Are you sure"), std::string::npos) << alert->message;
            }
            seen.push_back(*alert);
            // The second button declines, so the puzzle is not skipped before the screen is left.
            ASSERT_TRUE(harness->answer(2));
            leaveScreen();
        }
        // One prompt in each language: 18 asks in other English words only.
        const std::string& message = english ? seen[1].message : seen[0].message;
        // Titles and buttons are compared with the first place in every language. For messages,
        // English takes location 70 as its model and passes over index 0, whose sentence has an
        // extra "that"; the other languages compare all six with the first.
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].title, seen[0].title);
            EXPECT_EQ(seen[i].buttons, seen[0].buttons);
            if (!english || i > 0) {
                EXPECT_EQ(seen[i].message, message) << places[i].location;
            }
        }
    }
}

}  // namespace

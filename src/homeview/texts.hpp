// Every text the title screen shows, in the nine languages.
#pragma once
#include "homeview/language.hpp"

namespace homeview::texts {

// Nine texts each, in the fixed order English, French, Russian, German, Chinese, Spanish, Portuguese,
// Italian, Japanese.
// clang-format off

// Page texts (menu entries, headings and labels); each keeps its spaces.
inline const TextSet kStart{" Start ",
                                " Commencer ",
                                " Начните ",
                                " Start ",
                                " 开始 ",
                                " Comenzar ",
                                " Começar ",
                                " Iniziare ",
                                " 開始 "};
// Spanish and Portuguese read the same, but both entries must stay: texts are matched by position,
// and dropping one would shift Italian and Japanese.
inline const TextSet kContinue{" Continue ",
                                   " Continuer ",
                                   " Продолжать ",
                                   " Fortsetzen ",
                                   " 继续 ",
                                   " Continuar ",
                                   " Continuar ",
                                   " Continua ",
                                   " 続ける "};
// Lengths differ widely between languages: the Spanish word has 15 letters against 8 in English.
// Check the longest entry as well when the space for this text changes.
inline const TextSet kSettings{" Settings ",
                                   " Options ",
                                   " Настройки ",
                                   " Einstellungen ",
                                   " 设置 ",
                                   " Configuraciones ",
                                   " Configuração ",
                                   " Impostazioni ",
                                   " 設定 "};
// start.cpp has a link table with this same name in another namespace. The two stay apart because
// texts are reached through the texts:: qualifier; a using directive for this namespace there
// would make the name ambiguous.
inline const TextSet kMoreGames{" More Games ",
                                    " Autres Jeux ",
                                    " Больше Игр ",
                                    " Mehr Spiele ",
                                    " 更多游戏 ",
                                    " Más Juegos ",
                                    " Mais Jogos ",
                                    " Più Giochi ",
                                    " 他のゲーム "};
// Punctuation belongs to each translation: Spanish opens with an inverted mark, and Chinese and
// Japanese use the full-width one. The font has to supply these characters too.
inline const TextSet kNowAvailable{" Now available! ",
                                       " Disponible maintenant! ",
                                       " Теперь доступна! ",
                                       " Jetzt erhältlich! ",
                                       " 现在可用！ ",
                                       " ¡Disponible ahora! ",
                                       " Agora disponível! ",
                                       " Disponibile ora! ",
                                       " 今すぐ購入！"};
// Russian and Italian show the English words. Their places must still be filled, because the list
// has no fallback to English by itself. French is far longer than the Chinese text, so the space
// has to suit both.
inline const TextSet kPrivacyPolicy{" Privacy policy ",
                                        " Politique de confidentialité ",
                                        " Privacy policy ",
                                        " Datenschutzerklärung ",
                                        " 隐私权政策 ",
                                        " Política de privacidad ",
                                        " Política de privacidade ",
                                        " Privacy policy ",
                                        " プライバシーポリシー "};
// Italian has the same word as English here, so a matching pair is no sign of a shifted list.
// Check the order by the Russian, Chinese and Japanese entries, whose scripts give them away.
inline const TextSet kDisplay{" Display ",
                                  " Affichage ",
                                  " Дисплей ",
                                  " Anzeige ",
                                  " 显示 ",
                                  " Pantalla ",
                                  " Exibição ",
                                  " Display ",
                                  " ディスプレイ "};
// Five entries are identical and Portuguese differs only by its accent, so a wrong order would
// hardly show on screen in those languages.
inline const TextSet kAudio{" Audio ",
                                " Audio ",
                                " Аудио ",
                                " Audio ",
                                " 音频 ",
                                " Audio ",
                                " Áudio ",
                                " Audio ",
                                " オーディオ "};
// This is the page text. The confirmation has its own title in kResetAlert, without the outer
// spaces and with other words in some languages, such as Russian and German, so editing one leaves
// the other unchanged.
inline const TextSet kResetGame{" Reset Game ",
                                    " Réinitialiser ",
                                    " Сброс ",
                                    " Zurücksetzen ",
                                    " 重置游戏 ",
                                    " Reiniciar el juego ",
                                    " Reinciar ",
                                    " Ripristina gioco ",
                                    " リセット "};
inline const TextSet kBack{" Back ",
                               " Retour ",
                               " Вернуться ",
                               " Zurück ",
                               " 回去 ",
                               " Regresa ",
                               " Voltar ",
                               " Tornare ",
                               " 戻る "};
// French, Russian and Chinese name only the music and leave out the word for volume, which keeps
// them short. The texts are not word for word translations of each other.
inline const TextSet kMusicVolume{" Music Volume ",
                                      " Musique ",
                                      " Музыка ",
                                      " Musiklautstärke ",
                                      " 音乐 ",
                                      " Volumen de la Música ",
                                      " Volume da Música ",
                                      " Volume della musica ",
                                      " 音楽の音量 "};
// French, Chinese and Japanese speak of sound effects. The title screen plays none, so dragging
// the sound slider is silent here and only stores the value when the drag ends.
inline const TextSet kSoundVolume{" Sound Volume ",
                                      " Effets Sonores ",
                                      " Звук ",
                                      " Lautstärke ",
                                      " 声音特效 ",
                                      " Volumen de sonido ",
                                      " Volume do Som ",
                                      "\tVolume del suono ",
                                      " 効果音の音量 "};
// The Spanish and Portuguese words differ by a single final letter, so swapping the two would be
// easy to miss. Spanish comes first, as in the other lists.
inline const TextSet kBrightness{" Brightness ",
                                     " Luminosité ",
                                     " Яркость ",
                                     " Helligkeit ",
                                     " 亮度 ",
                                     " Luminosidad ",
                                     " Luminosidade ",
                                     " Luminosità ",
                                     " 画面の明るさ "};
// This heading follows the current language, unlike the wheel's row labels, which stay the same
// whatever language is chosen.
inline const TextSet kLanguage{" Language ",
                                   " Langage ",
                                   " Язык ",
                                   " Sprache ",
                                   " 语言 ",
                                   " Idioma ",
                                   " Língua ",
                                   " Linguaggio ",
                                   " 言語 "};
// Only the short name of the mode. The explanation in the popup is kColorBlindInfo, so a change in
// what the mode does may need both edited in all nine languages.
inline const TextSet kColorBlindMode{" Color Blind Mode ",
                                         " Mode Daltonien ",
                                         " Режим Дальтоника ",
                                         " Farbenblind Modus ",
                                         " 色盲模式 ",
                                         " Modo Daltónico ",
                                         " Modo Daltônico ",
                                         " Modalità Daltonico ",
                                         " カラーブラインド "};
// The outer spaces are written into this text, while the labels kNormal and kHard get theirs from
// setSegmentedText.
inline const TextSet kDifficulty{" Difficulty ",
                                     " Difficulté ",
                                     " Трудность ",
                                     " Schwierigkeit ",
                                     " 困难 ",
                                     " Dificultad ",
                                     " Dificuldade ",
                                     " Difficoltà ",
                                     " 難易度選択 "};

// The colour-blind information, wrapped in the popup; each language with its own divisor.
inline const TextSet kColorBlindInfo{
    "For people who might have difficulty solving colour based puzzles, enable this mode ",
    "Pour les personnes qui pourraient avoir des difficultés à résoudre des puzzles en couleur, activez "
        "ce mode ",
    "Для людей, которым может быть сложно решать головоломки на основе цвета, включите этот режим. ",
    "Für Leute, die Schwierigkeiten haben könnten, farbbasierte Rätsel zu lösen, aktivieren Sie diesen "
        "Modus ",
    "对于可能难以解决基于颜色的谜题的人，请启用此模式 ",
    "Para personas que pueden tener dificultad para resolver acertijos basados en el color, habilite "
        "este modo ",
    "Para pessoas que possam ter dificuldade em resolver puzzles baseados em cores, activa este modo ",
    "Per le persone che potrebbero avere difficoltà a risolvere i puzzle a colori, attivare questa "
        "modalità ",
    "色ベースのパズルを解くのが難しいかもしれない人のために、このモードを有効にしてください "};
// Goes with kColorBlindInfo: attachInfoText passes the text and this divisor for the same
// language. After lengthening a translation, check that it still fits the popup's text box, and
// raise its divisor if it does not.
double colorBlindInfoDivisor(Language lang);

// The difficulty selector's labels and the description of the chosen difficulty.
inline const TextSet kNormal{"Normal",
                                 "Normal",
                                 "Легкий",
                                 "Normal",
                                 "正常",
                                 "Normal",
                                 "Normal",
                                 "Normale",
                                 "標準"};
// Written without outer spaces, because setSegmentedText adds one on each side: "Hard" is shown as
// " Hard ". Spaces added here would double up. It shares one text size with kNormal, so a much
// longer word affects both labels.
inline const TextSet kHard{"Hard",
                               "Difficile",
                               "Трудный",
                               "Schwierig",
                               "困难",
                               "Difícil",
                               "Difícil",
                               "Difficile",
                               "難い"};
// Two bulleted lines split by \n. loadNormalHardText sets no wrapping width of its own, so the
// line break has to be in the text. The bullets are part of the text as well; no code adds them.
inline const TextSet kNormalDescription{
    "• Hints enabled\n• Help with puzzles",
    "• Avec indices\n• Aide avec les puzzles",
    "• С подсказками\n• Помогите с головоломками",
    "• Tipps aktiviert\n• Hilf mit Rätseln",
    "• 提示启用\n• 拼图帮助可用",
    "• Consejos habilitados\n• Ayuda con los rompecabezas",
    "• Dicas activadas\n• Ajuda com puzzles",
    "• Suggerimenti abilitati\n• Aiuto con i puzzle",
    "• ヒントが有効になっています\n• パズルのヘルプが利用可能です"};
// Takes turns with kNormalDescription in a single text object, which setNormalHardText rewrites on
// each change of difficulty. Keeping the same two-line shape stops the block from changing height
// when the player switches.
inline const TextSet kHardDescription{
    "• Hints disabled\n• No help with puzzles",
    "• Sans indices\n• Sans l'aide avec les puzzles",
    "• Подсказки отключены\n• Нет помощи с головоломками",
    "• Tipps deaktiviert\n• Keine Hilfe bei Rätseln",
    "• 提示已禁用\n• 没有谜题的帮助",
    "• Consejos desactivados\n• No hay ayuda con los rompecabezas",
    "• Dicas desactivadas\n• Nenhuma ajuda com puzzles",
    "• Suggerimenti disabilitato\n• Nessun aiuto con i puzzle",
    "• ヒントは無効になっています\n• パズルにはヘルプオプションがありません"};
// Sized for the longer label of a language: German "Schwierig" gets 34.2 and so smaller letters
// than English "Hard" at 28.8. The result covers kNormal and kHard together, so the pair keeps one
// size.
double difficultyLabelDivisor(Language lang);

// Alerts: the Reset Game confirmation and the rating prompt, each with Yes and No.
struct AlertTexts {
    // The initialisers below name these fields, and C++ requires them in the order declared here.
    // Reordering the fields means reordering each alert. yes and no are held as full text sets, so
    // an alert could carry its own wording for them.
    TextSet title, message, yes, no;
};
// Stands above the alerts because their initialisers copy it. The buttons function puts it first,
// so it is button 1, the index both alert handlers test for.
inline const TextSet kYes{"Yes",
                              "Oui",
                              "Да",
                              "Ja",
                              "是",
                              "Sí",
                              "Sim",
                              "Sì",
                              "はい"};
// Always passed as the second button. The handlers have no branch for it: after No they skip the
// Yes action but still rebuild the pages.
inline const TextSet kNo{"No",
                             "Non",
                             "Нет",
                             "Nein",
                             "不是的",
                             "No",
                             "Não",
                             "No",
                             "いいえ"};
// Shown by resetGameAction in the language current at that moment. Title and message go to the
// alert as they are, so they carry no outer spaces. The message must stay a question that Yes
// confirms, because Yes resets the game.
inline const AlertTexts kResetAlert{
    .title = {"Reset Game",
              "Réinitialiser",
              "Сбросить игру",
              "Spiel zurücksetzen",
              "重置游戏",
              "Reiniciar el juego",
              "Reiniciar o jogo",
              "Ripristina gioco",
              "ゲームをリセットする"},
    .message = {"Are you sure you want to reset the game?",
                "Êtes-vous certain que vous voulez réinitialiser le jeu?",
                "Вы уверены, что хотите сбросить игру?",
                "Sind Sie sicher, dass Sie das Spiel zurücksetzen möchten?",
                "你确定要重启游戏吗?",
                "¿Estás seguro de que quieres reiniciar el juego?",
                "Tem certeza de que deseja reiniciar o jogo?",
                "Sei sicuro di voler ripristinare il gioco?",
                "ゲームをリセットしますか？"},
    .yes = kYes,
    .no = kNo,
};
// Shown by rateAppPrompt, which leaves before reaching it on iOS, so these words appear on other
// platforms only. The message has to end in a question answered by Yes, since that button opens
// the rating page and records the answer.
inline const AlertTexts kRateAlert{
    .title = {"Thank you for playing!",
              "Merci d'avoir joué!",
              "Спасибо за игру!",
              "Danke, dass du das Spiel spielst!",
              "感谢您玩游戏！",
              "¡Gracias por jugar el juego!",
              "Obrigado por jogar o jogo!",
              "Grazie per aver giocato!",
              "プレイしてくれてありがとう！"},
    .message = {"We hope you enjoyed the game! Would you like to rate it?",
                "Nous espérons que vous avez apprécié le jeu! Voulez-vous évaluer le jeu?",
                "Надеемся, вам понравилось! Оценить игру?",
                "Wir hoffen, es hat dir gefallen! Möchten Sie das Spiel bewerten?",
                "希望您喜欢！ 您想对游戏进行评分吗？",
                "¡Esperamos que lo hayas disfrutado! ¿Te gustaría calificar el juego?",
                "Nós esperamos que você tenha apreciado! Deseja avaliar o jogo?",
                "Speriamo ti sia piaciuto! Ti piacerebbe valutare il gioco?",
                "あなたがゲームを楽しんだことを願っています！ あなたはゲームに評価を与えたいですか？"},
    .yes = kYes,
    .no = kNo,
};

// The language wheel's rows, top to bottom: the language each row selects and its label.
struct WheelRow {
    // The row is matched by this value and not by its position in a TextSet, so the wheel can have
    // an order of its own.
    Language lang;
    // Each language is written in its own words and script, so players can find theirs even when
    // the screen is in one they cannot read.
    const char* label;
};
// The order differs from the text sets: Japanese is row 6 here and Spanish row 7, while a TextSet
// has Spanish sixth and Japanese last. Never use a row number as an index into a TextSet.
// loadLanguageWheel and languageWheelOnSelect both take their count from this array, so moving a
// row here keeps the labels, the starting row and the selection in step.
inline constexpr WheelRow kWheelRows[] = {
    {Language::English, "English"}, {Language::French, "Français"},      {Language::Russian, "Pусский"},
    {Language::German, "Deutsch"},  {Language::Chinese, "中文"},         {Language::Japanese, "日本語"},
    {Language::Spanish, "Español"}, {Language::Portuguese, "Português"}, {Language::Italian, "Italiano"},
};

// clang-format on
}  // namespace homeview::texts

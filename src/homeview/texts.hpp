// Every text the title screen shows, in the nine languages.
#pragma once
#include "homeview/language.hpp"

namespace homeview::texts {

// Page texts (menu entries, headings and labels); each keeps its spaces.
inline constexpr LangText kStart{.english = " Start ",
                                 .french = " Commencer ",
                                 .russian = " Начните ",
                                 .german = " Start ",
                                 .chinese = " 开始 ",
                                 .spanish = " Comenzar ",
                                 .portuguese = " Começar ",
                                 .italian = " Iniziare ",
                                 .japanese = " 開始 "};
inline constexpr LangText kContinue{.english = " Continue ",
                                    .french = " Continuer ",
                                    .russian = " Продолжать ",
                                    .german = " Fortsetzen ",
                                    .chinese = " 继续 ",
                                    .spanish = " Continuar ",
                                    .portuguese = " Continuar ",
                                    .italian = " Continua ",
                                    .japanese = " 続ける "};
inline constexpr LangText kSettings{.english = " Settings ",
                                    .french = " Options ",
                                    .russian = " Настройки ",
                                    .german = " Einstellungen ",
                                    .chinese = " 设置 ",
                                    .spanish = " Configuraciones ",
                                    .portuguese = " Configuração ",
                                    .italian = " Impostazioni ",
                                    .japanese = " 設定 "};
inline constexpr LangText kMoreGames{.english = " More Games ",
                                     .french = " Autres Jeux ",
                                     .russian = " Больше Игр ",
                                     .german = " Mehr Spiele ",
                                     .chinese = " 更多游戏 ",
                                     .spanish = " Más Juegos ",
                                     .portuguese = " Mais Jogos ",
                                     .italian = " Più Giochi ",
                                     .japanese = " 他のゲーム "};
inline constexpr LangText kNowAvailable{.english = " Now available! ",
                                        .french = " Disponible maintenant! ",
                                        .russian = " Теперь доступна! ",
                                        .german = " Jetzt erhältlich! ",
                                        .chinese = " 现在可用！ ",
                                        .spanish = " ¡Disponible ahora! ",
                                        .portuguese = " Agora disponível! ",
                                        .italian = " Disponibile ora! ",
                                        .japanese = " 今すぐ購入！"};
inline constexpr LangText kPrivacyPolicy{.english = " Privacy policy ",
                                         .french = " Politique de confidentialité ",
                                         .russian = " Privacy policy ",
                                         .german = " Datenschutzerklärung ",
                                         .chinese = " 隐私权政策 ",
                                         .spanish = " Política de privacidad ",
                                         .portuguese = " Política de privacidade ",
                                         .italian = " Privacy policy ",
                                         .japanese = " プライバシーポリシー "};
inline constexpr LangText kDisplay{.english = " Display ",
                                   .french = " Affichage ",
                                   .russian = " Дисплей ",
                                   .german = " Anzeige ",
                                   .chinese = " 显示 ",
                                   .spanish = " Pantalla ",
                                   .portuguese = " Exibição ",
                                   .italian = " Display ",
                                   .japanese = " ディスプレイ "};
inline constexpr LangText kAudio{.english = " Audio ",
                                 .french = " Audio ",
                                 .russian = " Аудио ",
                                 .german = " Audio ",
                                 .chinese = " 音频 ",
                                 .spanish = " Audio ",
                                 .portuguese = " Áudio ",
                                 .italian = " Audio ",
                                 .japanese = " オーディオ "};
inline constexpr LangText kResetGame{.english = " Reset Game ",
                                     .french = " Réinitialiser ",
                                     .russian = " Сброс ",
                                     .german = " Zurücksetzen ",
                                     .chinese = " 重置游戏 ",
                                     .spanish = " Reiniciar el juego ",
                                     .portuguese = " Reinciar ",
                                     .italian = " Ripristina gioco ",
                                     .japanese = " リセット "};
inline constexpr LangText kBack{.english = " Back ",
                                .french = " Retour ",
                                .russian = " Вернуться ",
                                .german = " Zurück ",
                                .chinese = " 回去 ",
                                .spanish = " Regresa ",
                                .portuguese = " Voltar ",
                                .italian = " Tornare ",
                                .japanese = " 戻る "};
inline constexpr LangText kMusicVolume{.english = " Music Volume ",
                                       .french = " Musique ",
                                       .russian = " Музыка ",
                                       .german = " Musiklautstärke ",
                                       .chinese = " 音乐 ",
                                       .spanish = " Volumen de la Música ",
                                       .portuguese = " Volume da Música ",
                                       .italian = " Volume della musica ",
                                       .japanese = " 音楽の音量 "};
inline constexpr LangText kSoundVolume{.english = " Sound Volume ",
                                       .french = " Effets Sonores ",
                                       .russian = " Звук ",
                                       .german = " Lautstärke ",
                                       .chinese = " 声音特效 ",
                                       .spanish = " Volumen de sonido ",
                                       .portuguese = " Volume do Som ",
                                       .italian = "\tVolume del suono ",
                                       .japanese = " 効果音の音量 "};
inline constexpr LangText kBrightness{.english = " Brightness ",
                                      .french = " Luminosité ",
                                      .russian = " Яркость ",
                                      .german = " Helligkeit ",
                                      .chinese = " 亮度 ",
                                      .spanish = " Luminosidad ",
                                      .portuguese = " Luminosidade ",
                                      .italian = " Luminosità ",
                                      .japanese = " 画面の明るさ "};
inline constexpr LangText kLanguage{.english = " Language ",
                                    .french = " Langage ",
                                    .russian = " Язык ",
                                    .german = " Sprache ",
                                    .chinese = " 语言 ",
                                    .spanish = " Idioma ",
                                    .portuguese = " Língua ",
                                    .italian = " Linguaggio ",
                                    .japanese = " 言語 "};
inline constexpr LangText kColorBlindMode{.english = " Color Blind Mode ",
                                          .french = " Mode Daltonien ",
                                          .russian = " Режим Дальтоника ",
                                          .german = " Farbenblind Modus ",
                                          .chinese = " 色盲模式 ",
                                          .spanish = " Modo Daltónico ",
                                          .portuguese = " Modo Daltônico ",
                                          .italian = " Modalità Daltonico ",
                                          .japanese = " カラーブラインド "};
inline constexpr LangText kDifficulty{.english = " Difficulty ",
                                      .french = " Difficulté ",
                                      .russian = " Трудность ",
                                      .german = " Schwierigkeit ",
                                      .chinese = " 困难 ",
                                      .spanish = " Dificultad ",
                                      .portuguese = " Dificuldade ",
                                      .italian = " Difficoltà ",
                                      .japanese = " 難易度選択 "};

// The colour-blind information, wrapped in the popup; each language with its own divisor.
inline constexpr LangText kColorBlindInfo{
    .english = "For people who might have difficulty solving colour based puzzles, enable this mode ",
    .french =
        "Pour les personnes qui pourraient avoir des difficultés à résoudre des puzzles en couleur, activez "
        "ce mode ",
    .russian =
        "Для людей, которым может быть сложно решать головоломки на основе цвета, включите этот режим. ",
    .german =
        "Für Leute, die Schwierigkeiten haben könnten, farbbasierte Rätsel zu lösen, aktivieren Sie diesen "
        "Modus ",
    .chinese = "对于可能难以解决基于颜色的谜题的人，请启用此模式 ",
    .spanish =
        "Para personas que pueden tener dificultad para resolver acertijos basados en el color, habilite "
        "este modo ",
    .portuguese =
        "Para pessoas que possam ter dificuldade em resolver puzzles baseados em cores, activa este modo ",
    .italian =
        "Per le persone che potrebbero avere difficoltà a risolvere i puzzle a colori, attivare questa "
        "modalità ",
    .japanese = "色ベースのパズルを解くのが難しいかもしれない人のために、このモードを有効にしてください "};
double colorBlindInfoDivisor(Lang lang);

// The difficulty selector's labels and the description of the chosen difficulty.
inline constexpr LangText kNormal{.english = "Normal",
                                  .french = "Normal",
                                  .russian = "Легкий",
                                  .german = "Normal",
                                  .chinese = "正常",
                                  .spanish = "Normal",
                                  .portuguese = "Normal",
                                  .italian = "Normale",
                                  .japanese = "標準"};
inline constexpr LangText kHard{.english = "Hard",
                                .french = "Difficile",
                                .russian = "Трудный",
                                .german = "Schwierig",
                                .chinese = "困难",
                                .spanish = "Difícil",
                                .portuguese = "Difícil",
                                .italian = "Difficile",
                                .japanese = "難い"};
inline constexpr LangText kNormalDescription{
    .english = "• Hints enabled\n• Help with puzzles",
    .french = "• Avec indices\n• Aide avec les puzzles",
    .russian = "• С подсказками\n• Помогите с головоломками",
    .german = "• Tipps aktiviert\n• Hilf mit Rätseln",
    .chinese = "• 提示启用\n• 拼图帮助可用",
    .spanish = "• Consejos habilitados\n• Ayuda con los rompecabezas",
    .portuguese = "• Dicas activadas\n• Ajuda com puzzles",
    .italian = "• Suggerimenti abilitati\n• Aiuto con i puzzle",
    .japanese = "• ヒントが有効になっています\n• パズルのヘルプが利用可能です"};
inline constexpr LangText kHardDescription{
    .english = "• Hints disabled\n• No help with puzzles",
    .french = "• Sans indices\n• Sans l'aide avec les puzzles",
    .russian = "• Подсказки отключены\n• Нет помощи с головоломками",
    .german = "• Tipps deaktiviert\n• Keine Hilfe bei Rätseln",
    .chinese = "• 提示已禁用\n• 没有谜题的帮助",
    .spanish = "• Consejos desactivados\n• No hay ayuda con los rompecabezas",
    .portuguese = "• Dicas desactivadas\n• Nenhuma ajuda com puzzles",
    .italian = "• Suggerimenti disabilitato\n• Nessun aiuto con i puzzle",
    .japanese = "• ヒントは無効になっています\n• パズルにはヘルプオプションがありません"};
double difficultyLabelDivisor(Lang lang);

// Alerts: the Reset Game confirmation and the rating prompt, each with Yes and No.
struct AlertTexts {
    LangText title, message, yes, no;
};
inline constexpr LangText kYes{.english = "Yes",
                               .french = "Oui",
                               .russian = "Да",
                               .german = "Ja",
                               .chinese = "是",
                               .spanish = "Sí",
                               .portuguese = "Sim",
                               .italian = "Sì",
                               .japanese = "はい"};
inline constexpr LangText kNo{.english = "No",
                              .french = "Non",
                              .russian = "Нет",
                              .german = "Nein",
                              .chinese = "不是的",
                              .spanish = "No",
                              .portuguese = "Não",
                              .italian = "No",
                              .japanese = "いいえ"};
inline constexpr AlertTexts kResetAlert{
    .title = {.english = "Reset Game",
              .french = "Réinitialiser",
              .russian = "Сбросить игру",
              .german = "Spiel zurücksetzen",
              .chinese = "重置游戏",
              .spanish = "Reiniciar el juego",
              .portuguese = "Reiniciar o jogo",
              .italian = "Ripristina gioco",
              .japanese = "ゲームをリセットする"},
    .message = {.english = "Are you sure you want to reset the game?",
                .french = "Êtes-vous certain que vous voulez réinitialiser le jeu?",
                .russian = "Вы уверены, что хотите сбросить игру?",
                .german = "Sind Sie sicher, dass Sie das Spiel zurücksetzen möchten?",
                .chinese = "你确定要重启游戏吗?",
                .spanish = "¿Estás seguro de que quieres reiniciar el juego?",
                .portuguese = "Tem certeza de que deseja reiniciar o jogo?",
                .italian = "Sei sicuro di voler ripristinare il gioco?",
                .japanese = "ゲームをリセットしますか？"},
    .yes = kYes,
    .no = kNo,
};
inline constexpr AlertTexts kRateAlert{
    .title = {.english = "Thank you for playing!",
              .french = "Merci d'avoir joué!",
              .russian = "Спасибо за игру!",
              .german = "Danke, dass du das Spiel spielst!",
              .chinese = "感谢您玩游戏！",
              .spanish = "¡Gracias por jugar el juego!",
              .portuguese = "Obrigado por jogar o jogo!",
              .italian = "Grazie per aver giocato!",
              .japanese = "プレイしてくれてありがとう！"},
    .message = {.english = "We hope you enjoyed the game! Would you like to rate it?",
                .french = "Nous espérons que vous avez apprécié le jeu! Voulez-vous évaluer le jeu?",
                .russian = "Надеемся, вам понравилось! Оценить игру?",
                .german = "Wir hoffen, es hat dir gefallen! Möchten Sie das Spiel bewerten?",
                .chinese = "希望您喜欢！ 您想对游戏进行评分吗？",
                .spanish = "¡Esperamos que lo hayas disfrutado! ¿Te gustaría calificar el juego?",
                .portuguese = "Nós esperamos que você tenha apreciado! Deseja avaliar o jogo?",
                .italian = "Speriamo ti sia piaciuto! Ti piacerebbe valutare il gioco?",
                .japanese =
                    "あなたがゲームを楽しんだことを願っています！ あなたはゲームに評価を与えたいですか？"},
    .yes = kYes,
    .no = kNo,
};

// The language wheel's rows, top to bottom: the language each row selects and its label.
struct WheelRow {
    Lang lang;
    const char* label;
};
inline constexpr WheelRow kWheelRows[] = {
    {Lang::English, "English"}, {Lang::French, "Français"},      {Lang::Russian, "Pусский"},
    {Lang::German, "Deutsch"},  {Lang::Chinese, "中文"},         {Lang::Japanese, "日本語"},
    {Lang::Spanish, "Español"}, {Lang::Portuguese, "Português"}, {Lang::Italian, "Italiano"},
};

}  // namespace homeview::texts

// Every text the title screen shows, in the nine languages.
#pragma once
#include "homeview/language.hpp"

namespace homeview::texts {

// Page texts (menu entries, headings and labels); each keeps its spaces.
inline constexpr TextSet kStart{.en = " Start ",
                                .fr = " Commencer ",
                                .ru = " Начните ",
                                .de = " Start ",
                                .zh = " 开始 ",
                                .es = " Comenzar ",
                                .pt = " Começar ",
                                .it = " Iniziare ",
                                .ja = " 開始 "};
inline constexpr TextSet kContinue{.en = " Continue ",
                                   .fr = " Continuer ",
                                   .ru = " Продолжать ",
                                   .de = " Fortsetzen ",
                                   .zh = " 继续 ",
                                   .es = " Continuar ",
                                   .pt = " Continuar ",
                                   .it = " Continua ",
                                   .ja = " 続ける "};
inline constexpr TextSet kSettings{.en = " Settings ",
                                   .fr = " Options ",
                                   .ru = " Настройки ",
                                   .de = " Einstellungen ",
                                   .zh = " 设置 ",
                                   .es = " Configuraciones ",
                                   .pt = " Configuração ",
                                   .it = " Impostazioni ",
                                   .ja = " 設定 "};
inline constexpr TextSet kMoreGames{.en = " More Games ",
                                    .fr = " Autres Jeux ",
                                    .ru = " Больше Игр ",
                                    .de = " Mehr Spiele ",
                                    .zh = " 更多游戏 ",
                                    .es = " Más Juegos ",
                                    .pt = " Mais Jogos ",
                                    .it = " Più Giochi ",
                                    .ja = " 他のゲーム "};
inline constexpr TextSet kNowAvailable{.en = " Now available! ",
                                       .fr = " Disponible maintenant! ",
                                       .ru = " Теперь доступна! ",
                                       .de = " Jetzt erhältlich! ",
                                       .zh = " 现在可用！ ",
                                       .es = " ¡Disponible ahora! ",
                                       .pt = " Agora disponível! ",
                                       .it = " Disponibile ora! ",
                                       .ja = " 今すぐ購入！"};
inline constexpr TextSet kPrivacyPolicy{.en = " Privacy policy ",
                                        .fr = " Politique de confidentialité ",
                                        .ru = " Privacy policy ",
                                        .de = " Datenschutzerklärung ",
                                        .zh = " 隐私权政策 ",
                                        .es = " Política de privacidad ",
                                        .pt = " Política de privacidade ",
                                        .it = " Privacy policy ",
                                        .ja = " プライバシーポリシー "};
inline constexpr TextSet kDisplay{.en = " Display ",
                                  .fr = " Affichage ",
                                  .ru = " Дисплей ",
                                  .de = " Anzeige ",
                                  .zh = " 显示 ",
                                  .es = " Pantalla ",
                                  .pt = " Exibição ",
                                  .it = " Display ",
                                  .ja = " ディスプレイ "};
inline constexpr TextSet kAudio{.en = " Audio ",
                                .fr = " Audio ",
                                .ru = " Аудио ",
                                .de = " Audio ",
                                .zh = " 音频 ",
                                .es = " Audio ",
                                .pt = " Áudio ",
                                .it = " Audio ",
                                .ja = " オーディオ "};
inline constexpr TextSet kResetGame{.en = " Reset Game ",
                                    .fr = " Réinitialiser ",
                                    .ru = " Сброс ",
                                    .de = " Zurücksetzen ",
                                    .zh = " 重置游戏 ",
                                    .es = " Reiniciar el juego ",
                                    .pt = " Reinciar ",
                                    .it = " Ripristina gioco ",
                                    .ja = " リセット "};
inline constexpr TextSet kBack{.en = " Back ",
                               .fr = " Retour ",
                               .ru = " Вернуться ",
                               .de = " Zurück ",
                               .zh = " 回去 ",
                               .es = " Regresa ",
                               .pt = " Voltar ",
                               .it = " Tornare ",
                               .ja = " 戻る "};
inline constexpr TextSet kMusicVolume{.en = " Music Volume ",
                                      .fr = " Musique ",
                                      .ru = " Музыка ",
                                      .de = " Musiklautstärke ",
                                      .zh = " 音乐 ",
                                      .es = " Volumen de la Música ",
                                      .pt = " Volume da Música ",
                                      .it = " Volume della musica ",
                                      .ja = " 音楽の音量 "};
inline constexpr TextSet kSoundVolume{.en = " Sound Volume ",
                                      .fr = " Effets Sonores ",
                                      .ru = " Звук ",
                                      .de = " Lautstärke ",
                                      .zh = " 声音特效 ",
                                      .es = " Volumen de sonido ",
                                      .pt = " Volume do Som ",
                                      .it = "\tVolume del suono ",
                                      .ja = " 効果音の音量 "};
inline constexpr TextSet kBrightness{.en = " Brightness ",
                                     .fr = " Luminosité ",
                                     .ru = " Яркость ",
                                     .de = " Helligkeit ",
                                     .zh = " 亮度 ",
                                     .es = " Luminosidad ",
                                     .pt = " Luminosidade ",
                                     .it = " Luminosità ",
                                     .ja = " 画面の明るさ "};
inline constexpr TextSet kLanguage{.en = " Language ",
                                   .fr = " Langage ",
                                   .ru = " Язык ",
                                   .de = " Sprache ",
                                   .zh = " 语言 ",
                                   .es = " Idioma ",
                                   .pt = " Língua ",
                                   .it = " Linguaggio ",
                                   .ja = " 言語 "};
inline constexpr TextSet kColorBlindMode{.en = " Color Blind Mode ",
                                         .fr = " Mode Daltonien ",
                                         .ru = " Режим Дальтоника ",
                                         .de = " Farbenblind Modus ",
                                         .zh = " 色盲模式 ",
                                         .es = " Modo Daltónico ",
                                         .pt = " Modo Daltônico ",
                                         .it = " Modalità Daltonico ",
                                         .ja = " カラーブラインド "};
inline constexpr TextSet kDifficulty{.en = " Difficulty ",
                                     .fr = " Difficulté ",
                                     .ru = " Трудность ",
                                     .de = " Schwierigkeit ",
                                     .zh = " 困难 ",
                                     .es = " Dificultad ",
                                     .pt = " Dificuldade ",
                                     .it = " Difficoltà ",
                                     .ja = " 難易度選択 "};

// The colour-blind information, wrapped in the popup; each language with its own divisor.
inline constexpr TextSet kColorBlindInfo{
    .en = "For people who might have difficulty solving colour based puzzles, enable this mode ",
    .fr =
        "Pour les personnes qui pourraient avoir des difficultés à résoudre des puzzles en couleur, activez "
        "ce mode ",
    .ru = "Для людей, которым может быть сложно решать головоломки на основе цвета, включите этот режим. ",
    .de =
        "Für Leute, die Schwierigkeiten haben könnten, farbbasierte Rätsel zu lösen, aktivieren Sie diesen "
        "Modus ",
    .zh = "对于可能难以解决基于颜色的谜题的人，请启用此模式 ",
    .es =
        "Para personas que pueden tener dificultad para resolver acertijos basados en el color, habilite "
        "este modo ",
    .pt = "Para pessoas que possam ter dificuldade em resolver puzzles baseados em cores, activa este modo ",
    .it =
        "Per le persone che potrebbero avere difficoltà a risolvere i puzzle a colori, attivare questa "
        "modalità ",
    .ja = "色ベースのパズルを解くのが難しいかもしれない人のために、このモードを有効にしてください "};
double colorBlindInfoDivisor(Language lang);

// The difficulty selector's labels and the description of the chosen difficulty.
inline constexpr TextSet kNormal{.en = "Normal",
                                 .fr = "Normal",
                                 .ru = "Легкий",
                                 .de = "Normal",
                                 .zh = "正常",
                                 .es = "Normal",
                                 .pt = "Normal",
                                 .it = "Normale",
                                 .ja = "標準"};
inline constexpr TextSet kHard{.en = "Hard",
                               .fr = "Difficile",
                               .ru = "Трудный",
                               .de = "Schwierig",
                               .zh = "困难",
                               .es = "Difícil",
                               .pt = "Difícil",
                               .it = "Difficile",
                               .ja = "難い"};
inline constexpr TextSet kNormalDescription{
    .en = "• Hints enabled\n• Help with puzzles",
    .fr = "• Avec indices\n• Aide avec les puzzles",
    .ru = "• С подсказками\n• Помогите с головоломками",
    .de = "• Tipps aktiviert\n• Hilf mit Rätseln",
    .zh = "• 提示启用\n• 拼图帮助可用",
    .es = "• Consejos habilitados\n• Ayuda con los rompecabezas",
    .pt = "• Dicas activadas\n• Ajuda com puzzles",
    .it = "• Suggerimenti abilitati\n• Aiuto con i puzzle",
    .ja = "• ヒントが有効になっています\n• パズルのヘルプが利用可能です"};
inline constexpr TextSet kHardDescription{
    .en = "• Hints disabled\n• No help with puzzles",
    .fr = "• Sans indices\n• Sans l'aide avec les puzzles",
    .ru = "• Подсказки отключены\n• Нет помощи с головоломками",
    .de = "• Tipps deaktiviert\n• Keine Hilfe bei Rätseln",
    .zh = "• 提示已禁用\n• 没有谜题的帮助",
    .es = "• Consejos desactivados\n• No hay ayuda con los rompecabezas",
    .pt = "• Dicas desactivadas\n• Nenhuma ajuda com puzzles",
    .it = "• Suggerimenti disabilitato\n• Nessun aiuto con i puzzle",
    .ja = "• ヒントは無効になっています\n• パズルにはヘルプオプションがありません"};
double difficultyLabelDivisor(Language lang);

// Alerts: the Reset Game confirmation and the rating prompt, each with Yes and No.
struct AlertTexts {
    TextSet title, message, yes, no;
};
inline constexpr TextSet kYes{.en = "Yes",
                              .fr = "Oui",
                              .ru = "Да",
                              .de = "Ja",
                              .zh = "是",
                              .es = "Sí",
                              .pt = "Sim",
                              .it = "Sì",
                              .ja = "はい"};
inline constexpr TextSet kNo{.en = "No",
                             .fr = "Non",
                             .ru = "Нет",
                             .de = "Nein",
                             .zh = "不是的",
                             .es = "No",
                             .pt = "Não",
                             .it = "No",
                             .ja = "いいえ"};
inline constexpr AlertTexts kResetAlert{
    .title = {.en = "Reset Game",
              .fr = "Réinitialiser",
              .ru = "Сбросить игру",
              .de = "Spiel zurücksetzen",
              .zh = "重置游戏",
              .es = "Reiniciar el juego",
              .pt = "Reiniciar o jogo",
              .it = "Ripristina gioco",
              .ja = "ゲームをリセットする"},
    .message = {.en = "Are you sure you want to reset the game?",
                .fr = "Êtes-vous certain que vous voulez réinitialiser le jeu?",
                .ru = "Вы уверены, что хотите сбросить игру?",
                .de = "Sind Sie sicher, dass Sie das Spiel zurücksetzen möchten?",
                .zh = "你确定要重启游戏吗?",
                .es = "¿Estás seguro de que quieres reiniciar el juego?",
                .pt = "Tem certeza de que deseja reiniciar o jogo?",
                .it = "Sei sicuro di voler ripristinare il gioco?",
                .ja = "ゲームをリセットしますか？"},
    .yes = kYes,
    .no = kNo,
};
inline constexpr AlertTexts kRateAlert{
    .title = {.en = "Thank you for playing!",
              .fr = "Merci d'avoir joué!",
              .ru = "Спасибо за игру!",
              .de = "Danke, dass du das Spiel spielst!",
              .zh = "感谢您玩游戏！",
              .es = "¡Gracias por jugar el juego!",
              .pt = "Obrigado por jogar o jogo!",
              .it = "Grazie per aver giocato!",
              .ja = "プレイしてくれてありがとう！"},
    .message = {.en = "We hope you enjoyed the game! Would you like to rate it?",
                .fr = "Nous espérons que vous avez apprécié le jeu! Voulez-vous évaluer le jeu?",
                .ru = "Надеемся, вам понравилось! Оценить игру?",
                .de = "Wir hoffen, es hat dir gefallen! Möchten Sie das Spiel bewerten?",
                .zh = "希望您喜欢！ 您想对游戏进行评分吗？",
                .es = "¡Esperamos que lo hayas disfrutado! ¿Te gustaría calificar el juego?",
                .pt = "Nós esperamos que você tenha apreciado! Deseja avaliar o jogo?",
                .it = "Speriamo ti sia piaciuto! Ti piacerebbe valutare il gioco?",
                .ja = "あなたがゲームを楽しんだことを願っています！ あなたはゲームに評価を与えたいですか？"},
    .yes = kYes,
    .no = kNo,
};

// The language wheel's rows, top to bottom: the language each row selects and its label.
struct WheelRow {
    Language lang;
    const char* label;
};
inline constexpr WheelRow kWheelRows[] = {
    {Language::English, "English"}, {Language::French, "Français"},      {Language::Russian, "Pусский"},
    {Language::German, "Deutsch"},  {Language::Chinese, "中文"},         {Language::Japanese, "日本語"},
    {Language::Spanish, "Español"}, {Language::Portuguese, "Português"}, {Language::Italian, "Italiano"},
};

}  // namespace homeview::texts

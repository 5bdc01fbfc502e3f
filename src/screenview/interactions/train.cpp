// Handlers of locations 1 to 15: the carriage's window and pipe (3, 4), the storage yard's sign and
// container pattern (9, 11) and the two emptied containers (13, 14).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kWindowTooWeak{{"I need something heavier to break through this window.",
                           "Il me faut quelque chose de plus lourd pour briser cette vitre.",
                           "Нужно что-то потяжелее, чтобы разбить это окно.",
                           "Ich brauche etwas Schwereres, um durch dieses Fenster zu kommen.",
                           "我需要更重的东西才能砸破这扇窗户。",
                           "Necesito algo más pesado para romper esta ventana.",
                           "Preciso de algo mais pesado para quebrar esta janela.",
                           "Mi serve qualcosa di più pesante per sfondare questo finestrino.",
                           "この窓を割るには、もっと重い物が必要だ。"},
                          3400};

// scene3Window picks this line while the window is still whole and didItemUse() is false; when it
// is true, the player gets kWindowTooWeak instead. The nine texts are told apart only by position,
// so each must stay in the slot of its language.
const Line kWindowLook{{"The window cracked in the crash. Something could break the rest of it.",
                        "La vitre s'est fêlée dans l'accident. Quelque chose pourrait finir de la briser.",
                        "Окно треснуло при аварии. Чем-нибудь можно добить его до конца.",
                        "Das Fenster ist beim Unfall gesprungen. Mit etwas könnte ich den Rest zerschlagen.",
                        "窗户在事故中裂开了。用点什么东西应该能把它彻底砸碎。",
                        "La ventana se agrietó en el accidente. Algo podría romper el resto.",
                        "A janela rachou no acidente. Alguma coisa poderia quebrar o resto.",
                        "Il finestrino si è incrinato nell'incidente. Qualcosa potrebbe romperlo del tutto.",
                        "事故で窓にひびが入っている。何かで残りを割れそうだ。"},
                       3400};

// Answers every tap on the uncut pipe that does not use the saw, whether or not another item is
// involved. Unlike the window, the pipe has no separate line for a wrong item.
const Line kPipeLook{{"This pipe doesn't look very strong. The right tool could get it off.",
                      "Ce tuyau n'a pas l'air très solide. Avec le bon outil, je pourrais l'enlever.",
                      "Эта труба не выглядит прочной. Подходящим инструментом её можно снять.",
                      "Das Rohr sieht nicht sehr stabil aus. Mit dem richtigen Werkzeug bekäme ich es ab.",
                      "这根管子看起来不太结实。用合适的工具应该能把它弄下来。",
                      "Esta tubería no parece muy resistente. Con la herramienta adecuada podría quitarla.",
                      "Este cano não parece muito resistente. Com a ferramenta certa, dá para tirá-lo.",
                      "Questo tubo non sembra molto robusto. Con l'attrezzo giusto potrei staccarlo.",
                      "このパイプはあまり頑丈じゃなさそうだ。合う道具があれば外せる。"},
                     3800};

// Shown through kPipe, which holds this line's address, so it has to be defined above that entry
// and live as long as it does.
const Line kPipeTaken{{"I picked up a metal pipe.",
                       "J'ai ramassé un tuyau en métal.",
                       "Я подобрал металлическую трубу.",
                       "Ich habe ein Metallrohr aufgehoben.",
                       "我捡起了一根金属管。",
                       "He cogido una tubería de metal.",
                       "Peguei um cano de metal.",
                       "Ho raccolto un tubo di metallo.",
                       "金属のパイプを手に入れた。"},
                      3000};

// The English, Portuguese and Italian texts use straight quotes, which must be escaped inside the
// literal; the other languages carry their own quotation marks and need no escape.
const Line kSignSecondStorage{{"\"Storage 2\". So this is the second storage area.",
                               "« Entrepôt 2 ». C'est donc la deuxième zone de stockage.",
                               "«Склад 2». Значит, это второе складское помещение.",
                               "„Lager 2“. Das ist also der zweite Lagerbereich.",
                               "“二号仓库”。看来这是第二个储藏区。",
                               "«Almacén 2». Así que esta es la segunda zona de almacenaje.",
                               "\"Depósito 2\". Então esta é a segunda área de armazenamento.",
                               "\"Magazzino 2\". Quindi questa è la seconda area di deposito.",
                               "「倉庫2」。ここは二つ目の保管場所か。"},
                              2800};

const Line kMazePattern{{"What a strange pattern to put on a storage container.",
                         "Quel motif étrange pour un conteneur de stockage.",
                         "Какой странный узор для грузового контейнера.",
                         "Was für ein seltsames Muster auf einem Lagercontainer.",
                         "在储物集装箱上画这种图案，真奇怪。",
                         "Qué dibujo tan extraño para un contenedor de almacenaje.",
                         "Que padrão estranho para se pôr num contêiner de armazenamento.",
                         "Che strano disegno su un container da deposito.",
                         "保管用のコンテナにしては奇妙な模様だ。"},
                        3200};

const Line kScrewdriverTaken{{"An old screwdriver.",
                              "Un vieux tournevis.",
                              "Старая отвёртка.",
                              "Ein alter Schraubenzieher.",
                              "一把旧螺丝刀。",
                              "Un destornillador viejo.",
                              "Uma chave de fenda velha.",
                              "Un vecchio cacciavite.",
                              "古いドライバーだ。"},
                             3000};

const Line kStickTaken{{"A wooden stick. Better than nothing.",
                        "Un bâton en bois. C'est mieux que rien.",
                        "Деревянная палка. Лучше, чем ничего.",
                        "Ein Holzstock. Besser als nichts.",
                        "一根木棍。聊胜于无。",
                        "Un palo de madera. Mejor que nada.",
                        "Um pedaço de pau. Melhor do que nada.",
                        "Un bastone di legno. Meglio di niente.",
                        "木の棒だ。ないよりはましだ。"},
                       3600};

// The words are kept apart from the Line objects because both containers use them: one translation
// serves kContainer13EmptiedToo and kContainer14EmptiedToo, and an edit here changes both.
const TextSet kEmptiedLikeTheOther{"This container has been emptied out, much like the other one.",
                                   "Ce conteneur a été vidé, tout comme l'autre.",
                                   "Этот контейнер опустошили, как и тот, другой.",
                                   "Dieser Container wurde ausgeräumt, genau wie der andere.",
                                   "这个集装箱也被搬空了，和另一个一样。",
                                   "Este contenedor lo han vaciado, igual que el otro.",
                                   "Este contêiner foi esvaziado, assim como o outro.",
                                   "Questo container è stato svuotato, proprio come l'altro.",
                                   "このコンテナも、もう一つと同じく空っぽにされている。"};

const TextSet kNothingUseful{"Nothing useful there.",
                             "Rien d'utile là-dedans.",
                             "Ничего полезного.",
                             "Nichts Brauchbares dabei.",
                             "那里没什么有用的东西。",
                             "Ahí no hay nada útil.",
                             "Nada de útil ali.",
                             "Niente di utile lì.",
                             "役に立ちそうな物はない。"};
// clang-format on

const Line kContainer13EmptiedToo{kEmptiedLikeTheOther, 3500};
// Same words as kContainer14NothingUseful but with its own number, 3000 against 2800, so the two
// lines cannot simply be merged.
const Line kContainer13NothingUseful{kNothingUseful, 3000};
const Line kContainer14EmptiedToo{kEmptiedLikeTheOther, 3500};
const Line kContainer14NothingUseful{kNothingUseful, 2800};

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kPipe{4, "trainpipe", "cut", "PickUpFromMetal", {"scene4_pipecut_off", "scene4_pipecut"}, "yes",
                   &kPipeTaken, "trainpipe_item"};
// The location, state key and picture name belong together: "screwdriver" starts from "no" and
// ends as "yes", and scene13_screwdriver is the picture that goes with it. Only kPipe starts from
// another value, "cut", because its pipe has to be sawn first.
const PickUp kScrewdriver{13, "screwdriver", "no", "PickUpNotepad", {"scene13_screwdriver"}, "yes",
                          &kScrewdriverTaken, "screwdriver_item"};
const PickUp kStick{14, "stick", "no", "PickUpBook", {"scene14_stick"}, "yes", &kStickTaken, "stick_item"};
// clang-format on

}  // namespace

// Location 3: the pipe breaks the cracked window, which then leads out to 5.
bool scene3Window(const engine::TapEvent*) {
    // Every value except "no" counts as broken, so this test comes before any look at the item.
    // Once the window is gone, a tap leads on through scene3to5 whatever the player is holding,
    // and the result of that call becomes the handler's own.
    if (!stateIs("trainwindow", "no")) return scene3to5();
    if (usingItem("trainpipe_item.png")) {
        sounds().playSound("WindowShatter");
        // Both pictures of the window have to go, the "_off" one and the plain one; if either
        // stayed, a window would still be seen in the broken frame.
        removePictures(3, {"scene3_window_off", "scene3_window"});
        // This is what sends the next tap into the first branch. Without it the pictures would be
        // gone, yet the handler would go on asking for something to break the window with.
        setState("trainwindow", "yes");
        // removeItem() is given no name, so it belongs only in this branch, where usingItem() has
        // just confirmed that the pipe is the item in use.
        inventory().removeItem();
        return false;
    }
    // Reached only with the window whole and no pipe in use. A failed try with another item hears
    // that something heavier is needed; a plain tap gets the description.
    animateMainLabel(didItemUse() ? kWindowTooWeak : kWindowLook);
    return false;
}

// Location 4: the medical saw cuts the pipe; the cut pipe is then taken. Other items only get the
// look line.
bool scene4Pipe(const engine::TapEvent*) {
    // The state moves from "no" to "cut" in this handler and from "cut" to "yes" through kPipe.
    // The string is a local copy, so the setState below does not change which branch this tap
    // takes.
    const std::string pipe = state("trainpipe");
    if (pipe == "no") {
        if (!usingItem("bonesaw_item.png")) {
            animateMainLabel(kPipeLook);
            return false;
        }
        sounds().playSound("SawMetal");
        // The whole pipe is removed, while the cut one is only made visible: its two pictures are
        // already part of the location and need just their alpha raised.
        removePictures(4, {"scene4_pipe", "scene4_pipe_off"});
        setPictureAlpha(4, "scene4_pipecut_off", 1);
        // The "_off" picture is fully opaque, and the plain one above takes its alpha from
        // lightsOnOf(), so the cut pipe matches the lighting the location has at this moment. A
        // fixed 1 would show it lit in a dark carriage.
        setPictureAlpha(4, "scene4_pipecut", lightsOnOf(locationGroup(4)));
        // The value must match the "cut" in kPipe, or the sawn pipe could not be matched to its
        // pick-up. This branch then returns, so sawing and taking the pipe need two separate taps.
        setState("trainpipe", "cut");
        inventory().removeItem();
        return false;
    }
    // Both "cut" and "yes" arrive here; the handler does not tell them apart itself but hands
    // pickUp the entry that names "cut" as the starting state.
    pickUp(kPipe);
    return false;
}

bool scene9Sign(const engine::TapEvent*) {
    animateMainLabel(kSignSecondStorage);
    return false;
}

bool scene11Maze(const engine::TapEvent*) {
    animateMainLabel(kMazePattern);
    return false;
}

// Drops the result of pickUp and returns false in every case, whereas scene14Stick passes that
// result on. Keep the difference in mind before giving the two a common helper.
bool scene13Screwdriver(const engine::TapEvent*) {
    pickUp(kScrewdriver);
    return false;
}

// The container entered second says it was emptied like the other one.
bool scene13Clutter(const engine::TapEvent*) {
    // The value names the container entered first, seen from the other side: "1" means 14 came
    // first, so 13 is the second and mentions the other one. With "2", or any other value, this
    // container only says that nothing useful is there.
    animateMainLabel(stateIs("storagecontainerfirst", "1") ? kContainer13EmptiedToo
                                                           : kContainer13NothingUseful);
    return false;
}

// Unlike scene13Screwdriver, the caller sees what pickUp returned, so a change to that result
// reaches the tap handling through here.
bool scene14Stick(const engine::TapEvent*) { return pickUp(kStick); }

bool scene14Clutter(const engine::TapEvent*) {
    // Mirror of scene13Clutter with "2" in place of "1": if 13 was entered first, this one is the
    // second and gets the comparison. As the state holds one value at a time, at most one of the
    // two containers makes it.
    animateMainLabel(stateIs("storagecontainerfirst", "2") ? kContainer14EmptiedToo
                                                           : kContainer14NothingUseful);
    return false;
}

}  // namespace screenview

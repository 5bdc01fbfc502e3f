// Handlers of the wooden room (29 to 35: shelves, papers, the locker's wooden pieces, the wall maze that
// takes the maze card, the blueprints, a symbol) and of the rock room (38 to 42: the winch hook over the
// trap door, the chain and padlock hung on it, the bolt cutters, the lever below, the stopped clock).
#include "audio/sound_controller.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/rock_dark_boxes.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kShelfEmpty{{"Empty folders and boxes. Whoever was here left in a hurry.",
                        "Des dossiers et des boîtes vides. Ceux qui étaient là sont partis en vitesse.",
                        "Пустые папки и коробки. Кто бы здесь ни был, он уходил в спешке.",
                        "Leere Ordner und Kisten. Wer auch immer hier war, ist in Eile gegangen.",
                        "空文件夹和空箱子。不管之前是谁在这里，走得都很匆忙。",
                        "Carpetas y cajas vacías. Quien estuviera aquí se fue con prisa.",
                        "Pastas e caixas vazias. Quem estava aqui saiu com pressa.",
                        "Cartelle e scatole vuote. Chiunque fosse qui se n'è andato di fretta.",
                        "空のファイルと箱ばかり。ここにいた誰かは急いで出ていったようだ。"},
                       3400};

// No pick-up goes with this line: scene30Papers changes no key, so a later tap gets the same
// words.
const Line kPapersRedacted{{"Old files, most of them redacted. What went on here?",
                            "De vieux dossiers, presque tous caviardés. Que s'est-il passé ici ?",
                            "Старые документы, почти всё вымарано. Что здесь происходило?",
                            "Alte Akten, die meisten geschwärzt. Was ist hier vor sich gegangen?",
                            "旧档案，大部分内容都被涂黑了。这里到底发生过什么？",
                            "Archivos viejos, casi todos censurados. ¿Qué pasaba aquí?",
                            "Arquivos velhos, quase todos censurados. O que acontecia aqui?",
                            "Vecchi fascicoli, quasi tutti censurati. Cosa succedeva qui?",
                            "古い書類だ。ほとんどが黒塗りにされている。ここで何があったんだ？"},
                           3400};

// Said through kPieces, whose handler at 31 does nothing until the locker is open, so the line
// cannot come before the code lock is solved.
const Line kPiecesTaken{{"Some ornamental wooden pieces.",
                         "Quelques pièces de bois ornementales.",
                         "Несколько резных деревянных деталей.",
                         "Ein paar verzierte Holzstücke.",
                         "几块带花纹的木块。",
                         "Unas piezas de madera ornamentales.",
                         "Algumas peças de madeira ornamentais.",
                         "Alcuni pezzi di legno decorati.",
                         "装飾の入った木のピースがいくつか。"},
                        3000};

// Heard at 33 only until the card is laid; afterwards scene33Maze returns before it gets this far.
const Line kMazeLook{{"Someone must really like mazes.",
                      "Quelqu'un doit vraiment aimer les labyrinthes.",
                      "Кто-то явно очень любит лабиринты.",
                      "Irgendwer muss Labyrinthe wirklich mögen.",
                      "肯定有人特别喜欢迷宫。",
                      "A alguien deben de gustarle mucho los laberintos.",
                      "Alguém deve gostar muito de labirintos.",
                      "A qualcuno devono piacere parecchio i labirinti.",
                      "よほど迷路が好きな人がいたらしい。"},
                     3500};

// Names no particular sheet, so it fits location 34 both before and after scene34SwapBP changes
// the picture.
const Line kBlueprints{{"Blueprints of some complex machine.",
                        "Les plans d'une machine compliquée.",
                        "Чертежи какой-то сложной машины.",
                        "Baupläne irgendeiner komplizierten Maschine.",
                        "某种复杂机器的设计图。",
                        "Planos de alguna máquina complicada.",
                        "Plantas de alguma máquina complexa.",
                        "Progetti di qualche macchina complicata.",
                        "何か複雑な機械の設計図だ。"},
                       3500};

const Line kSymbolDifferent{{"This pattern looks different from the rest.",
                             "Ce motif n'est pas comme les autres.",
                             "Этот узор отличается от остальных.",
                             "Dieses Muster sieht anders aus als die übrigen.",
                             "这个图案和其他的不一样。",
                             "Este dibujo es distinto de los demás.",
                             "Este padrão parece diferente dos outros.",
                             "Questo motivo è diverso dagli altri.",
                             "この模様だけほかと違って見える。"},
                            3500};

// Needs the winch up and the rigging incomplete. With the winch up and both chain and padlock
// placed, the same tap goes to 41 instead.
const Line kTrapDoorHeavy{{"The trap door is too heavy to open by hand.",
                           "La trappe est trop lourde pour l'ouvrir à la main.",
                           "Люк слишком тяжёлый, руками его не открыть.",
                           "Die Falltür ist zu schwer, um sie von Hand zu öffnen.",
                           "这扇活板门太重了，用手打不开。",
                           "La trampilla pesa demasiado para abrirla a mano.",
                           "O alçapão é pesado demais para abrir com as mãos.",
                           "La botola è troppo pesante da aprire a mano.",
                           "この落とし戸は重すぎて手では開けられない。"},
                          3500};

const Line kOldWheels{{"Some old wheels.",
                       "De vieilles roues.",
                       "Какие-то старые колёса.",
                       "Ein paar alte Räder.",
                       "几个旧轮子。",
                       "Unas ruedas viejas.",
                       "Umas rodas velhas.",
                       "Delle vecchie ruote.",
                       "古い滑車だ。"},
                      3500};

// One of two hints for a winch at "mid". This one is for a hook already padlocked to the trap
// door, where the next move is up; kLowerFurther is for a hook that still has to come down to it.
const Line kRaiseWinch{{"Maybe I should try raising the winch.",
                        "Je devrais peut-être essayer de remonter le treuil.",
                        "Может, попробовать поднять лебёдку.",
                        "Vielleicht sollte ich versuchen, die Winde hochzuziehen.",
                        "也许我该试着把绞盘升上去。",
                        "Quizá debería intentar subir el torno.",
                        "Talvez eu deva tentar erguer o guincho.",
                        "Forse dovrei provare a sollevare l'argano.",
                        "ウインチを巻き上げてみるべきかもしれない。"},
                       3500};

const Line kLowerFurther{{"The hook should be lowered further.",
                          "Il faudrait descendre le crochet davantage.",
                          "Крюк нужно опустить ниже.",
                          "Der Haken müsste weiter herabgelassen werden.",
                          "钩子应该再放低一点。",
                          "Habría que bajar más el gancho.",
                          "O gancho precisa descer mais.",
                          "Il gancio andrebbe abbassato ancora.",
                          "フックをもっと下ろさないと。"},
                         3500};

const Line kHookForTrapDoor{{"I reckon this hook is meant for opening the trap door.",
                             "À mon avis, ce crochet sert à ouvrir la trappe.",
                             "Похоже, этим крюком открывают люк.",
                             "Ich schätze, mit diesem Haken wird die Falltür geöffnet.",
                             "我猜这个钩子是用来拉开活板门的。",
                             "Diría que este gancho sirve para abrir la trampilla.",
                             "Acho que este gancho serve para abrir o alçapão.",
                             "Secondo me questo gancio serve ad aprire la botola.",
                             "このフックは落とし戸を開けるためのものだろう。"},
                            3500};

// First of three lines that follow the work at 39: no chain yet, then kChainNeedsLink with the
// chain hung, then kPadlockHolds with both in place. Which one is heard depends on the keys chain
// and woodpadlock.
const Line kHookTooFar{{"The hook is too far away to latch onto the trap door's handle.",
                        "Le crochet est trop loin pour accrocher la poignée de la trappe.",
                        "Крюк слишком далеко, чтобы зацепить ручку люка.",
                        "Der Haken ist zu weit weg, um den Griff der Falltür zu fassen.",
                        "钩子离得太远，勾不到活板门的把手。",
                        "El gancho está demasiado lejos para engancharse al asa de la trampilla.",
                        "O gancho está longe demais para prender na alça do alçapão.",
                        "Il gancio è troppo lontano per agganciare la maniglia della botola.",
                        "フックが遠すぎて、落とし戸の取っ手に届かない。"},
                       3500};

const Line kChainNeedsLink{{"The chain could work, but something must link it together.",
                            "La chaîne pourrait marcher, mais il faut quelque chose pour la relier.",
                            "Цепь подойдёт, но её нужно чем-то скрепить.",
                            "Die Kette könnte gehen, aber etwas muss sie zusammenhalten.",
                            "链子也许管用，但得有东西把它连起来。",
                            "La cadena podría servir, pero algo tiene que unirla.",
                            "A corrente pode funcionar, mas algo precisa prendê-la.",
                            "La catena potrebbe funzionare, ma serve qualcosa per chiuderla.",
                            "鎖は使えそうだが、何かでつなぎ留めないと。"},
                           3500};

// Nothing is left to do at 39 by then, so this answers each further tap on the hook, whatever item
// is in use.
const Line kPadlockHolds{{"With luck, the padlock will hold the trap door's weight.",
                          "Avec de la chance, le cadenas tiendra le poids de la trappe.",
                          "Если повезёт, замок выдержит вес люка.",
                          "Mit etwas Glück hält das Vorhängeschloss das Gewicht der Falltür.",
                          "运气好的话，这把挂锁能撑住活板门的重量。",
                          "Con suerte, el candado aguantará el peso de la trampilla.",
                          "Com sorte, o cadeado vai aguentar o peso do alçapão.",
                          "Con un po' di fortuna, il lucchetto reggerà il peso della botola.",
                          "運がよければ、南京錠が落とし戸の重さに耐えてくれるだろう。"},
                         3500};

const Line kSymbolsImportant{{"Not sure what this means, but it might be important.",
                              "Je ne sais pas ce que ça veut dire, mais c'est peut-être important.",
                              "Не знаю, что это значит, но, возможно, это важно.",
                              "Keine Ahnung, was das bedeutet, aber es könnte wichtig sein.",
                              "不知道这是什么意思，不过可能很重要。",
                              "No sé qué significa, pero podría ser importante.",
                              "Não sei o que significa, mas pode ser importante.",
                              "Non so cosa significhi, ma potrebbe essere importante.",
                              "どういう意味かわからないが、大事なものかもしれない。"},
                             3500};

const Line kBoltCuttersTaken{{"A pair of bolt cutters.",
                              "Une pince coupe-boulons.",
                              "Болторез.",
                              "Ein Bolzenschneider.",
                              "一把断线钳。",
                              "Una cizalla.",
                              "Um alicate corta-vergalhão.",
                              "Un tronchese.",
                              "ボルトカッターだ。"},
                             3000};

const Line kLeverTaken{{"I picked up a lever.",
                        "J'ai ramassé un levier.",
                        "Я подобрал рычаг.",
                        "Ich habe einen Hebel aufgehoben.",
                        "我捡起了一根操纵杆。",
                        "He cogido una palanca.",
                        "Peguei uma alavanca.",
                        "Ho raccolto una leva.",
                        "レバーを拾った。"},
                       3000};

const Line kStorageBoxes{{"This place was used for long-term storage. Most of it is of no use.",
                          "Cet endroit servait d'entrepôt à long terme. La plupart de ces choses ne servent à rien.",
                          "Здесь был склад для долгого хранения. Почти всё тут бесполезно.",
                          "Hier wurde langfristig eingelagert. Das meiste davon ist nutzlos.",
                          "这里曾用来长期存放东西，大部分都没什么用。",
                          "Esto era un almacén a largo plazo. Casi nada sirve.",
                          "Isto era um depósito de longo prazo. Quase nada aqui serve.",
                          "Questo era un deposito a lungo termine. Quasi niente è utile.",
                          "ここは長期保管用の倉庫だったようだ。ほとんど役に立たない。"},
                         3900};

// The hour is written out in words in each text, so changing it means changing all nine.
const Line kClockStopped{{"The clock stopped at ten o'clock.",
                          "L'horloge s'est arrêtée à dix heures.",
                          "Часы остановились на десяти.",
                          "Die Uhr ist um zehn Uhr stehen geblieben.",
                          "钟停在了十点。",
                          "El reloj se paró a las diez.",
                          "O relógio parou às dez horas.",
                          "L'orologio si è fermato alle dieci.",
                          "時計は十時で止まっている。"},
                         3500};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kPieces{31, "woodpieces", "no", "PickUpBolts", {"scene31_pieces"}, "yes", &kPiecesTaken,
                     "woodpieces_item"};
// The picture id is the short scene40_bc and is not built from the key. Id, key and item name are
// independent strings, and a change to one does not carry over to the others.
const PickUp kBoltCutters{40, "boltcutters", "no", "PickUpMetal2", {"scene40_bc"}, "yes", &kBoltCuttersTaken,
                          "boltcutters_item"};
// Key and item name differ here: the state is kept under lever, the item is called
// ladderlever_item. A test of the state needs the first, a test of the item in use the second.
const PickUp kLever{41, "lever", "no", "pick_up_small", {"scene41_lever"}, "yes", &kLeverTaken,
                    "ladderlever_item"};
// clang-format on

constexpr double kSheetSwapMs = 300;

// scene39Hook sets the chain's key first and the padlock's second. With the chain alone this is
// still false, and scene38Downstairs goes on calling the door too heavy.
bool trapDoorRigged() { return stateIs("woodpadlock", "placed") && stateIs("chain", "placed"); }

// One piece of the trap door's rigging hung on the hook at 39: its picture in the loader's box, the
// key, the item away.
void hangOnHook(const char* sound, const char* file, const char* id, const char* key) {
    // Call this only after usingItem has confirmed the piece: removeItem below takes no name, and
    // the key is set without a further check.
    sounds().playSound(sound);
    // Chain and padlock share one box, so the padlock's picture lands exactly where the chain's
    // is, until scene39Hook removes the latter. The id given here is the one needed for that
    // removal.
    attachImgViewFromConstraints(file, boxes39::load, locationGroup(39), id);
    setState(key, "placed");
    inventory().removeItem();
}

}  // namespace

// ---- locations 29 to 35 ------------------------------------------------------------------------

bool scene29Shelf(const engine::TapEvent*) { return look(kShelfEmpty); }

bool scene30Papers(const engine::TapEvent*) { return look(kPapersRedacted); }

// The pieces lie in the locker once its code lock is open.
bool scene31Pieces(const engine::TapEvent*) {
    // The key must read exactly "open". Until then the tap is passed on and kPieces is not
    // touched.
    if (!stateIs("woodrm_locker", "open")) return false;
    return pickUp(kPieces);
}

// The card is laid on the maze; from then on the maze's puzzle owns it and this drop target is silent.
bool scene33Maze(const engine::TapEvent*) {
    // Tested before the item in use, so a later tap cannot play the sound again or hand the puzzle
    // a second card.
    if (stateIs("mazecard", "placed")) return false;
    if (usingItem("mazecard_item.png")) {
        sounds().playSound("PickUpCard");
        // Set ahead of the call to the puzzle: code that reads the key during scene33AttachPaper
        // finds the card already placed, and the card stays recorded even when there is no puzzle
        // at 33 to tell.
        setState("mazecard", "placed");
        if (auto maze = puzzleAt(33)) maze->scene33AttachPaper();
        inventory().removeItem();
        // The bar goes away unconditionally, since the maze takes this one card and no other item.
        // The paper board at 173, which takes four, has to check first.
        putBarAway();
        return true;
    }
    // Reached with a wrong item in use as well as with none. Both get the same remark, and nothing
    // leaves the bar.
    return look(kMazeLook, false);
}

bool scene34BP(const engine::TapEvent*) { return look(kBlueprints, false); }

// The second sheet fades in over the first, once; the loader shows it from then on.
bool scene34SwapBP(const engine::TapEvent*) {
    const auto g = locationGroup(34);
    // Both tests come before anything changes. Without a group there is nowhere to attach the
    // sheet, and the key stays at "1", so a later tap can still swap. A key other than "1" means
    // the swap has been made or is not due.
    if (!g || !stateIs("blueprints", "1")) return false;
    sounds().playSound("PaperPickup2");
    // Changed before the fade starts, not when it ends. A second tap within the 300 ms finds "2"
    // and fails the test above, so the second sheet is not attached twice.
    setState("blueprints", "2");
    // If the picture cannot be attached, no fade runs and the first sheet is not removed, so the
    // location still has a sheet to show.
    if (auto second = attachImageToGroupID(g, "scene34.png", "scene34_base2")) {
        // Without this the new sheet would appear at full strength at once, and the tween towards
        // 1 would have nothing to change.
        second->alpha = 0;
        // The fade runs on after this handler returns, and the group may be dropped before it
        // ends. A weak pointer does not keep the group alive for the callback's sake, and lock()
        // then gives null, with nothing left to remove.
        std::weak_ptr<engine::Group> group = g;
        transition(second, tweenTo(kSheetSwapMs, {{engine::Prop::Alpha, 1}}, [group] {
                       // The first sheet stays underneath until the second is opaque. Removed
                       // earlier, it would leave whatever lies behind showing through the
                       // half-faded picture.
                       if (auto in = group.lock()) removeById(in, "scene34_base1");
                   }));
    }
    return true;
}

bool scene35Symbol(const engine::TapEvent*) { return look(kSymbolDifferent, false); }

// ---- location 38 -------------------------------------------------------------------------------

// With the winch up the trap door answers every tap; rigged, it leads down to 41.
bool scene38Downstairs(const engine::TapEvent*) {
    // At "mid" or "down" the trap door says nothing and the tap is passed on, so that what lies
    // below it can answer.
    if (!stateIs("winch", "up")) return false;
    if (trapDoorRigged()) {
        nav::goTo(38, 41);
    } else {
        animateMainLabel(kTrapDoorHeavy);
    }
    return true;
}

bool scene38Wheels(const engine::TapEvent*) {
    // The chain alone is enough to silence the wheels; the padlock need not be placed yet. With
    // the winch up and no chain, the remark comes on each tap.
    if (!stateIs("winch", "up") || stateIs("chain", "placed")) return false;
    return look(kOldWheels);
}

// The lowered hook leads to the trap door at 39; half-way down it only speaks.
bool scene38Hook(const engine::TapEvent*) {
    // Read once and compared twice, so both tests below look at the same value.
    const std::string winch = state("winch");
    // The only value that leads on to 39, so coming from here the chain and the padlock can be
    // hung only with the hook fully lowered.
    if (winch == "down") return nav::goTo(38, 39);
    // Half-way, the padlock's key tells which way the hook should go. Not placed, it still has to
    // reach the trap door below; placed, the trap door hangs on it and it should go up.
    if (winch == "mid") animateMainLabel(stateIs("woodpadlock", "placed") ? kRaiseWinch : kLowerFurther);
    // A winch at "up" also ends here without a word; scene38HookUp is the handler that answers
    // then.
    return false;
}

bool scene38HookUp(const engine::TapEvent*) {
    // Only the padlock is tested, not the chain. If the winch is raised with just the chain hung,
    // the remark still comes, because the hook is not linked to the trap door yet.
    if (!stateIs("winch", "up") || stateIs("woodpadlock", "placed")) return false;
    return look(kHookForTrapDoor);
}

// ---- location 39 -------------------------------------------------------------------------------

// First the chain on the hook, then the padlock linking it to the trap door's handle.
bool scene39Hook(const engine::TapEvent*) {
    // Progress is told by the two keys, tested in the order they are set. A tap with the chain in
    // use places it and returns, a later one passes this test and reaches the padlock's, and once
    // both are placed a tap falls through to the last line.
    if (!stateIs("chain", "placed")) {
        if (usingItem("chain_item.png")) {
            hangOnHook("PlaceChain", "scene39_detach_down.png", "scene39_detach", "chain");
        } else {
            // The padlock lands here too if it is tried first, so it cannot be hung before the
            // chain, and this branch does not take it from the bar.
            refuseOrSay(kHookTooFar);
        }
        return true;
    }
    if (!stateIs("woodpadlock", "placed")) {
        if (usingItem("padlock_item.png")) {
            hangOnHook("PlacePadlock", "scene39_attach_down.png", "scene39_attach", "woodpadlock");
            // The chain's picture is removed once the padlock's is up, by the id it was hung
            // under. With a different id here, the old picture would remain beneath the new one.
            removePictures(39, {"scene39_detach"});
        } else {
            refuseOrSay(kChainNeedsLink);
        }
        return true;
    }
    animateMainLabel(kPadlockHolds);
    // False, where the two earlier stages return true: with nothing left to hang, the tap may go
    // on to what lies below.
    return false;
}

// ---- locations 40 to 42 ------------------------------------------------------------------------

bool scene40Symbols(const engine::TapEvent*) { return look(kSymbolsImportant, false); }

bool scene40Boltcutters(const engine::TapEvent*) {
    pickUp(kBoltCutters);
    // pickUp's result is dropped, so the tap travels on whether or not the bolt cutters were taken
    // by it; the lever at 41 does the same.
    return false;
}

// Coming from scene38Downstairs, the lever lies behind the whole rigging sequence: the hook down,
// the chain, the padlock, then the winch up.
bool scene41Lever(const engine::TapEvent*) {
    pickUp(kLever);
    return false;
}

bool scene41Boxes(const engine::TapEvent*) { return look(kStorageBoxes, false); }

// Reads no key and sets none, so the clock gives the same answer at each tap and nothing here
// records that it has been looked at.
bool scene42Clock(const engine::TapEvent*) { return look(kClockStopped, false); }

}  // namespace screenview

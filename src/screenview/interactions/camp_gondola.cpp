// Handlers of locations 185 to 197: the camp's fire pit (185) and the frozen bucket beside it (186) with
// the thaw the fire starts, the dug-over spot and its buried chest (187, 188), the gondola station and
// its winch (191, 192), the water-wheel house's side room (193) and the frozen pond (197).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kIgniteBeforeFreeze{{"There, now I should ignite the wood before the lighter fluid freezes",
                                "Voilà, maintenant je dois allumer le bois avant que le liquide ne gèle",
                                "Так, теперь надо поджечь дрова, пока жидкость не замёрзла",
                                "So, jetzt sollte ich das Holz anzünden, bevor das Feuerzeugbenzin gefriert",
                                "好了，现在得在打火机油冻住之前把木头点着",
                                "Listo, ahora debería encender la leña antes de que el líquido se congele",
                                "Pronto, agora devo acender a lenha antes que o fluido congele",
                                "Ecco, ora dovrei accendere la legna prima che il liquido geli",
                                "よし、オイルが凍る前に薪に火をつけないと"},
                               3400};

// Said in tendLaidWood when the matches are tried on wood that has no fluid on it yet. The attempt
// changes no state and does not use up the matches, so the same item can still light the wood
// later. The last field of a line is its time in milliseconds, here 3000.
const Line kNotCatching{{"Hmm... The firewood isn't catching fire, I'll need something to help start it",
                         "Hmm... Le bois ne prend pas, il me faut quelque chose pour l'aider à démarrer",
                         "Хм... Дрова не разгораются, нужно что-то для розжига",
                         "Hmm... Das Holz fängt kein Feuer, ich brauche etwas, das beim Anzünden hilft",
                         "嗯……柴火点不着，我需要点东西来帮忙引火",
                         "Mmm... La leña no prende, necesitaré algo que ayude a encenderla",
                         "Hmm... A lenha não pega fogo, vou precisar de algo para ajudar a acender",
                         "Mmm... La legna non prende fuoco, mi serve qualcosa per accenderla",
                         "うーん……薪に火がつかない。火付けを助ける物が必要だ"},
                        3000};

// Said for laid, dry wood when the tap brings neither the fluid nor the matches. Once the fluid
// has been poured, kIgniteBeforeFreeze takes its place.
const Line kNowIgnite{{"Now I just need to ignite the firewood",
                       "Il ne me reste plus qu'à allumer le bois",
                       "Теперь осталось только поджечь дрова",
                       "Jetzt muss ich nur noch das Brennholz anzünden",
                       "现在只需要把柴火点着了",
                       "Ahora solo tengo que encender la leña",
                       "Agora só preciso acender a lenha",
                       "Ora devo solo accendere la legna",
                       "あとは薪に火をつけるだけだ"},
                      2900};

// The one answer of the pit after lightFire has set firewood to "ignite". Whatever item is in use
// at that point is not looked at.
const Line kFireWarm{{"The fire is nice and warm.",
                      "Le feu est agréable et chaud.",
                      "Огонь приятно греет.",
                      "Das Feuer ist schön warm.",
                      "火烧得很旺，暖洋洋的。",
                      "El fuego da un calor agradable.",
                      "O fogo está bem quentinho.",
                      "Il fuoco è bello caldo.",
                      "火が暖かくて心地いい。"},
                     3400};

// Answer to the fluid used on the empty pit. Nothing is poured and the fluid is not removed,
// because douseWood will need it once the wood lies there.
const Line kFluidAlone{{"Lighter fluid alone won't burn for very long",
                        "Le liquide seul ne brûlera pas longtemps",
                        "Одна жидкость для розжига долго гореть не будет",
                        "Feuerzeugbenzin allein brennt nicht sehr lange",
                        "光靠打火机油烧不了多久",
                        "El líquido solo no arderá mucho tiempo",
                        "Só o fluido não vai queimar por muito tempo",
                        "Il liquido da solo non brucerà a lungo",
                        "オイルだけじゃ長くは燃えない"},
                       3000};

const Line kNeedSomethingToBurn{{"I'll need something that would catch fire first",
                                 "Il me faut d'abord quelque chose qui puisse brûler",
                                 "Сначала нужно что-то, что загорится",
                                 "Ich brauche zuerst etwas, das Feuer fängt",
                                 "我得先找点能烧起来的东西",
                                 "Primero necesito algo que prenda",
                                 "Primeiro preciso de algo que pegue fogo",
                                 "Prima mi serve qualcosa che prenda fuoco",
                                 "まずは燃える物が必要だ"},
                                3000};

const Line kOnlyAshes{{"There's nothing left but ashes.",
                       "Il ne reste que des cendres.",
                       "Здесь одна зола.",
                       "Hier ist nur noch Asche.",
                       "只剩下灰烬了。",
                       "No queda más que ceniza.",
                       "Não sobrou nada além de cinzas.",
                       "Non è rimasta che cenere.",
                       "灰しか残っていない。"},
                      3000};

const Line kKnobFound{{"A knob of sorts.",
                       "Une sorte de bouton.",
                       "Какая-то ручка.",
                       "Eine Art Drehknopf.",
                       "某种旋钮。",
                       "Una especie de pomo.",
                       "Uma espécie de botão.",
                       "Una specie di manopola.",
                       "つまみのような物だ。"},
                      3400};

// Chosen by the firewood state and not by the alpha of the ice picture. It is therefore said from
// the moment the fire is lit, even while the ice of 186 is still fading and too thick for
// scene186Knob.
const Line kIceMelted{{"The ice has melted, but the water isn't too hot to touch.",
                       "La glace a fondu, mais l'eau n'est pas trop chaude au toucher.",
                       "Лёд растаял, но вода не обжигает.",
                       "Das Eis ist geschmolzen, aber das Wasser ist nicht zu heiß zum Anfassen.",
                       "冰已经化了，不过水还没有烫到不能碰。",
                       "El hielo se ha derretido, pero el agua no quema al tocarla.",
                       "O gelo derreteu, mas a água não está quente demais para tocar.",
                       "Il ghiaccio si è sciolto, ma l'acqua non è troppo calda da toccare.",
                       "氷は溶けたが、水は触れないほど熱くはない。"},
                      3500};

const Line kWaterFrozen{{"The water froze over after the cold night.",
                         "L'eau a gelé après cette nuit froide.",
                         "Вода замёрзла после холодной ночи.",
                         "Das Wasser ist nach der kalten Nacht gefroren.",
                         "寒冷的一夜过后，水结冰了。",
                         "El agua se congeló tras la noche fría.",
                         "A água congelou depois da noite fria.",
                         "L'acqua si è ghiacciata dopo la notte fredda.",
                         "寒い夜のせいで水が凍ってしまった。"},
                        3800};

const Line kDugUp{{"This ground was definitely dug up at some point",
                   "Ce sol a clairement été creusé à un moment donné",
                   "Эту землю явно когда-то раскапывали",
                   "Dieser Boden wurde ganz sicher irgendwann umgegraben",
                   "这块地肯定被人挖过",
                   "Este suelo fue excavado en algún momento, seguro",
                   "Este chão com certeza foi cavado em algum momento",
                   "Questo terreno è stato sicuramente scavato a un certo punto",
                   "この地面は間違いなく一度掘り返されている"},
                  3400};

// Said while the hole is dug and camp_box is still "locked". After the unlocking the same tap is
// no longer answered by scene187Locked, and scene187Paper can hand out the paper.
const Line kChestWontOpen{{"It won't open, I should take a closer look at the mechanism at the front of the chest",
                           "Il ne s'ouvre pas, je devrais regarder de plus près le mécanisme à l'avant du coffre",
                           "Не открывается, надо присмотреться к механизму спереди сундука",
                           "Sie geht nicht auf, ich sollte mir den Mechanismus vorne an der Truhe genauer ansehen",
                           "打不开，我应该仔细看看箱子前面的机关",
                           "No se abre, debería mirar más de cerca el mecanismo de la parte delantera del cofre",
                           "Não abre, eu deveria olhar mais de perto o mecanismo na frente do baú",
                           "Non si apre, dovrei guardare meglio il meccanismo sul davanti del baule",
                           "開かない。箱の正面の仕掛けをよく見てみよう"},
                          3400};

const Line kTornPaper{{"A piece of torn paper.",
                       "Un morceau de papier déchiré.",
                       "Клочок порванной бумаги.",
                       "Ein Stück zerrissenes Papier.",
                       "一片撕碎的纸。",
                       "Un trozo de papel rasgado.",
                       "Um pedaço de papel rasgado.",
                       "Un pezzo di carta strappata.",
                       "破れた紙の切れ端だ。"},
                      3400};

const Line kOldBooks{{"The buried treasure is only some old books.",
                      "Le trésor enfoui n'est que de vieux livres.",
                      "Зарытое сокровище — всего лишь старые книги.",
                      "Der vergrabene Schatz sind nur ein paar alte Bücher.",
                      "埋着的宝藏只是几本旧书。",
                      "El tesoro enterrado solo son unos libros viejos.",
                      "O tesouro enterrado são só alguns livros velhos.",
                      "Il tesoro sepolto è solo qualche vecchio libro.",
                      "埋められた宝はただの古い本だった。"},
                     3400};

const Line kKnobMissing{{"There's a knob missing",
                         "Il manque un bouton",
                         "Не хватает одной ручки",
                         "Da fehlt ein Drehknopf",
                         "少了一个旋钮",
                         "Falta un pomo",
                         "Está faltando um botão",
                         "Manca una manopola",
                         "つまみが一つ足りない"},
                        3400};

const Line kMountainPass{{"There's a mountain pass up ahead.",
                          "Il y a un col de montagne plus loin.",
                          "Впереди горный перевал.",
                          "Da vorne liegt ein Gebirgspass.",
                          "前面有一条山口。",
                          "Hay un paso de montaña más adelante.",
                          "Há uma passagem na montanha logo adiante.",
                          "Più avanti c'è un passo di montagna.",
                          "この先に山道の峠がある。"},
                         3800};

const Line kLongDrop{{"That's a long drop into the crevice.",
                      "La chute dans la crevasse serait longue.",
                      "До дна расщелины очень далеко.",
                      "Das geht tief hinunter in die Spalte.",
                      "掉进这道裂缝可就深了。",
                      "Es una caída muy larga hasta la grieta.",
                      "É uma queda longa até a fenda.",
                      "È un bel salto giù nel crepaccio.",
                      "この裂け目に落ちたらひとたまりもない。"},
                     3400};

const Line kWinchPartMissing{{"This must be for controlling the gondola, but there's a part missing",
                              "Ça doit servir à commander la télécabine, mais il manque une pièce",
                              "Наверное, это для управления гондолой, но не хватает детали",
                              "Damit wird wohl die Gondel gesteuert, aber es fehlt ein Teil",
                              "这一定是用来控制缆车的，但是少了一个零件",
                              "Esto debe de servir para controlar la góndola, pero falta una pieza",
                              "Isto deve servir para controlar o bondinho, mas está faltando uma peça",
                              "Dev'essere per comandare la cabinovia, ma manca un pezzo",
                              "これでゴンドラを操作するんだろう。でも部品が一つ足りない"},
                             4000};

const Line kBoxesEmpty{{"These boxes are all empty.",
                        "Ces caisses sont toutes vides.",
                        "Все эти ящики пусты.",
                        "Diese Kisten sind alle leer.",
                        "这些箱子全是空的。",
                        "Estas cajas están todas vacías.",
                        "Estas caixas estão todas vazias.",
                        "Queste casse sono tutte vuote.",
                        "この箱はどれも空っぽだ。"},
                       4000};

const Line kCrankFound{{"A hand crank.",
                        "Une manivelle.",
                        "Ручка-вороток.",
                        "Eine Handkurbel.",
                        "一个手摇曲柄。",
                        "Una manivela.",
                        "Uma manivela.",
                        "Una manovella.",
                        "手回しのクランクだ。"},
                       3400};

const Line kPondFrozen{{"It's frozen solid.",
                        "Il est complètement gelé.",
                        "Он промёрз насквозь.",
                        "Er ist komplett zugefroren.",
                        "冻得结结实实。",
                        "Está completamente congelado.",
                        "Está totalmente congelado.",
                        "È completamente ghiacciato.",
                        "カチカチに凍っている。"},
                       4000};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kKnob{186, "camp_box_knob", "no", "PickUpFromWater", {"scene186_knob"}, "yes", &kKnobFound,
                   "camp_box_knob_item"};
// In order: the location, the state key, the value the key must still have, the sound, the
// pictures of the thing, the value once taken, the line and the inventory item. Here paper2 goes
// from "no" to "yes". The lock of the chest is not part of this record, so scene187Paper checks it
// first.
const PickUp kPaper2{187, "paper2", "no", "PaperPickup", {"scene187_paper"}, "yes", &kTornPaper, "paper2_item"};
// Taking the crank is not the end of its key: "no" becomes "yes" here, and scene192WinchEmpty
// later moves it to "placed". Code that asks whether the crank was ever taken has to allow for
// both later values.
const PickUp kCrank{193, "crank", "no", "PickupSmall", {"scene193_crank"}, "yes", &kCrankFound, "crank_item"};
// clang-format on

// ---- the fire pit of 185 -----------------------------------------------------------------------

constexpr Box kWoodBox{0.28953, 1.38352, 0.43934, 1.07407};
// The sprayed wood is a separate picture with its own box, slightly off from kWoodBox. Each box
// belongs to its own picture, so using one for both would make the wood jump when the fluid is
// poured.
constexpr Box kSprayedWoodBox{0.31725, 1.39943, 0.4623, 1.04819};

// Full fades: a picture that starts part-way keeps this pace.
constexpr double kIceThawMs = 6000, kSnowThawMs = 4500;
// The bucket's ice thin enough to reach the knob.
constexpr double kKnobReachableIce = 0.1;

// Last step of building the fire, reached from tendLaidWood when the fluid is placed and the
// matches are the item in use. It records the fire, swaps the wood for the burning pit and starts
// the thaw of 185. The pictures of 186 have transitions of their own, which are not started here.
void lightFire() {
    sounds().playSound("LightMatch");
    // A loop that is already playing is left alone, so the fire's loop is neither doubled nor
    // started over it.
    if (!sounds().isLoopPlaying()) sounds().playLoopSound("FIre_Loop");
    // removeItem takes no name and so relies on the usingItem check in the caller. Calling
    // lightFire without that check could use up a different item.
    inventory().removeItem();
    // From here on scene185Fireplace answers with the warm fire, and scene186Bucket switches to
    // the melted line.
    setState("firewood", "ignite");
    removePictures(185, {"scene185_wood_sprayed"});
    scene185LoadFire();
    scene185TransitionIce();
    scene185TransitionSnow();
}

// Second step of the fire. The state and the inventory change whether or not the group of 185
// exists, while the pictures are swapped only when it does, so progress does not depend on what is
// on the screen. The firewood key stays "placed"; the fluid has a key of its own, which
// tendLaidWood reads.
void douseWood() {
    sounds().playSound("LongLiquidPour");
    setState("lighter_fluid", "placed");
    inventory().removeItem();
    if (const auto g = locationGroup(185)) {
        // The sprayed picture is attached before the dry one is removed, so the pit is at no point
        // without wood.
        attachImgViewFromConstraints("scene185_wood_sprayed.png", kSprayedWoodBox, g,
                                     "scene185_wood_sprayed");
        removeById(g, "scene185_wood");
    }
}

// First step of the fire, called when the firewood is the item in use. The picture needs the group
// of 185, but the item and the state change without it as well.
void layWood() {
    sounds().playSound("PickUpFirewood");
    inventory().removeItem();
    if (const auto g = locationGroup(185))
        attachImgViewFromConstraints("scene185_wood.png", kWoodBox, g, "scene185_wood");
    // This value sends the next tap on the pit to tendLaidWood instead of tendEmptyPit. Without it
    // the wood would be visible while the pit still answered as empty.
    setState("firewood", "placed");
}

// Laid wood: the fluid, then the matches.
void tendLaidWood() {
    // The fluid's state is tested before the item, because the same matches have two results: with
    // the fluid placed they light the fire, without it they only make a sound and bring a line.
    // Pouring twice is ruled out too, since douseWood is reached only in the other branch.
    if (stateIs("lighter_fluid", "placed")) {
        if (usingItem("matches_item.png")) {
            lightFire();
        } else {
            refuseOrSay(kIgniteBeforeFreeze);
        }
    } else if (usingItem("lighter_fluid_item.png")) {
        douseWood();
    } else if (usingItem("matches_item.png")) {
        // The match is heard although nothing burns. The item is not removed, so a failed try
        // costs the player nothing.
        sounds().playSound("LightMatch");
        animateMainLabel(kNotCatching);
    } else {
        refuseOrSay(kNowIgnite);
    }
}

// The empty pit: only the firewood goes in; the fluid and the matches say why not yet.
void tendEmptyPit() {
    // Of the three things the fire needs, only the wood changes anything here. The other two get a
    // line and stay in the inventory, which keeps the order wood, fluid, matches.
    if (usingItem("firewood_item.png")) {
        layWood();
    } else if (usingItem("lighter_fluid_item.png")) {
        animateMainLabel(kFluidAlone);
    } else if (usingItem("matches_item.png")) {
        animateMainLabel(kNeedSomethingToBurn);
    } else {
        animateMainLabel(kOnlyAshes);
    }
}

// One picture of the thaw fading to nothing at its full fade's pace from wherever it stands.
void thaw(int location, const char* id, double fullMs) {
    // The picture is looked up by id in the location's group, and without it there is nothing to
    // fade. This lets the transitions be called when the ice or the snow is not shown.
    const auto o = objectById(locationGroup(location), id);
    if (!o) return;
    // The time shrinks with the alpha that is left, so the pace stays the same. Ice at alpha 1
    // takes 6000 ms and ice at 0.5 takes 6000 * 0.5 = 3000 ms. With a fixed time, a nearly melted
    // picture would fade far more slowly than a full one.
    transition(o, tweenTo(fullMs * o->alpha, {{engine::Prop::Alpha, 0}}));
}

}  // namespace

// Location 185: the fire is built in order (wood, fluid, matches) and then only warms.
bool scene185Fireplace(const engine::TapEvent*) {
    // Everything except "placed" and "ignite" counts as an empty pit, so a new value of the
    // firewood key would need its own branch here.
    if (stateIs("firewood", "placed")) {
        tendLaidWood();
    } else if (stateIs("firewood", "ignite")) {
        animateMainLabel(kFireWarm);
    } else {
        tendEmptyPit();
    }
    // The tap is used up in all three cases, even when only a line was said.
    return true;
}

// lightFire starts this fade and the snow's together. From full alpha the snow is gone after 4500
// ms and the ice after 6000 ms, so the ice outlasts it by 1500 ms.
void scene185TransitionIce() { thaw(185, "scene185_ice", kIceThawMs); }
void scene185TransitionSnow() { thaw(185, "scene185_snow", kSnowThawMs); }
void scene186TransitionIce() { thaw(186, "scene186_ice", kIceThawMs); }
// Uses the same full time as the snow of 185, so both places thaw at one pace. Snow standing at
// alpha 0.25 gets 4500 * 0.25 = 1125 ms.
void scene186TransitionSnow() { thaw(186, "scene186_snow", kSnowThawMs); }

// Location 186: the knob comes out once the ice is nearly gone; until then the tap reaches the bucket.
bool scene186Knob(const engine::TapEvent*) {
    // No ice picture counts as melted, so the knob can also be taken when the ice is absent. The
    // comparison is strict: at alpha 0.5 the tap passes on, at exactly 0.1 the knob is within
    // reach.
    const auto ice = objectById(locationGroup(186), "scene186_ice");
    if (ice && ice->alpha > kKnobReachableIce) return false;
    return pickUp(kKnob);
}

// Answers the taps that scene186Knob lets through while the ice is too thick. It changes no state
// and returns false, so the tap is passed on even though a line was said.
bool scene186Bucket(const engine::TapEvent*) {
    animateMainLabel(stateIs("firewood", "ignite") ? kIceMelted : kWaterFrozen);
    return false;
}

// Location 187: the shovel digs the chest free; once dug the tap goes on to the chest.
bool scene187Dig(const engine::TapEvent*) {
    // Only the untouched ground is handled here. After the digging the key is "yes", and returning
    // false lets the tap get to scene187Locked or scene187Paper.
    if (!stateIs("hole", "no")) return false;
    if (usingItem("shovel_item.png")) {
        sounds().playSound("DigShovel");
        // The shovel is used up by this one hole, unlike the crowbar at the boarded door of 47,
        // which is kept.
        inventory().removeItem();
        setState("hole", "yes");
        // The state is already "yes" at this point, so the hole counts as dug even without a group
        // to draw in. With a group, the dug picture goes in before the untouched ground is taken
        // out, which avoids an empty background.
        if (const auto g = locationGroup(187)) {
            attachImageToGroup(g, "scene187_dug_closed.png");
            removeById(g, "scene187_base");
        }
    } else {
        animateMainLabel(kDugUp);
    }
    return true;
}

bool scene187Locked(const engine::TapEvent*) {
    // Both keys are needed: before the digging the ground has to answer, and after the unlocking
    // the paper. In either case false hands the tap on.
    if (!stateIs("hole", "yes") || !stateIs("camp_box", "locked")) return false;
    refuseOrSay(kChestWontOpen);
    return true;
}

bool scene187Paper(const engine::TapEvent*) {
    // Without this check the paper could be taken from a closed chest, because kPaper2 only knows
    // its own key and nothing of camp_box.
    if (!stateIs("camp_box", "unlocked")) return false;
    return pickUp(kPaper2);
}

// Has no check of its own for the hole or the lock, unlike the paper's handler.
bool scene187Books(const engine::TapEvent*) { return look(kOldBooks); }

// Location 188: the knob from the bucket completes the chest's lock.
bool scene188KnobSpot(const engine::TapEvent*) {
    // The knob's key runs from "no" through "yes", when it is taken from the bucket, to "placed"
    // here. A placed knob ends the handler at once, so it cannot be fitted twice.
    if (stateIs("camp_box_knob", "placed")) return false;
    if (usingItem("camp_box_knob_item.png")) {
        sounds().playSound("TurnPuzzleElement2");
        setState("camp_box_knob", "placed");
        inventory().removeItem();
        // The puzzle of 188 shows the knob if it exists at this moment. The state was set above in
        // any case, so the placing is not lost without it.
        if (auto lock = puzzleAt(188)) lock->scene188AttachKnobGlobal();
        putBarAway();
    } else {
        animateMainLabel(kKnobMissing);
    }
    // Returns false after fitting the knob as well as after the line, so the tap goes on to
    // whatever lies beneath.
    return false;
}

bool scene191Mountain(const engine::TapEvent*) { return look(kMountainPass); }

bool scene191Down(const engine::TapEvent*) { return look(kLongDrop); }

// Location 192: the crank from the side room completes the winch; the bar stays as it is.
bool scene192WinchEmpty(const engine::TapEvent*) {
    // Same pattern as the knob of 188: once the crank is "placed" the handler does nothing, and
    // the tap is passed on.
    if (stateIs("crank", "placed")) return false;
    if (usingItem("crank_item.png")) {
        sounds().playSound("MetalTackleBox");
        // The key is set before the puzzle is told, so scene192PlaceCrank already finds the crank
        // "placed" if it reads the state.
        setState("crank", "placed");
        inventory().removeItem();
        if (auto winch = puzzleAt(192)) winch->scene192PlaceCrank();
    } else {
        // Reached with no item in use as well as with a wrong one. The knob of 188 uses
        // animateMainLabel for the same two cases.
        refuseOrSay(kWinchPartMissing);
    }
    return false;
}

bool scene193Room(const engine::TapEvent*) { return look(kBoxesEmpty); }

// The check that the crank is still there lies in kCrank, whose key must be "no", so no extra test
// is needed here.
bool scene193Crank(const engine::TapEvent*) { return pickUp(kCrank); }

bool scene197Pond(const engine::TapEvent*) { return look(kPondFrozen); }

}  // namespace screenview

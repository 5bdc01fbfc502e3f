// Handlers of locations 167 to 180 after the night in the cabin: the cabin room (167), the attic and
// its corners (169 to 172) with the photo wall, the lockpick and the coat, the paper board (173), the
// water-wheel house's door (174), inside (176) and its wheel (177), and the camp site's tent (179, 180).
#include <array>
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kSleptThrough{{"I must have slept through the night, it's bright outside.",
                          "J'ai dû dormir toute la nuit, il fait grand jour dehors.",
                          "Похоже, я проспал всю ночь — на улице уже светло.",
                          "Ich habe wohl die ganze Nacht durchgeschlafen, draußen ist es hell.",
                          "我一定是睡了一整夜，外面天已经亮了。",
                          "Debo de haber dormido toda la noche, fuera ya es de día.",
                          "Devo ter dormido a noite inteira, lá fora já está claro.",
                          "Devo aver dormito tutta la notte, fuori è già giorno.",
                          "一晩中眠っていたらしい。外はもう明るい。"},
                         3500};

// Texts are matched to languages by position alone, in the order the heading above gives, so a
// text left out or swapped shows one language the words of another. This line is spoken by
// scene167Supplies, and there only while the season is winter.
const Line kClayPots{{"Empty handcrafted clay pots.",
                      "Des pots en terre cuite faits main, vides.",
                      "Пустые глиняные горшки ручной работы.",
                      "Leere handgemachte Tontöpfe.",
                      "一些空的手工陶罐。",
                      "Vasijas de barro artesanales vacías.",
                      "Potes de barro artesanais vazios.",
                      "Vasi di terracotta fatti a mano, vuoti.",
                      "空っぽの手作りの土鍋だ。"},
                     3500};

const Line kAtticStorage{{"Looks like the attic was used as long-term storage.",
                          "On dirait que le grenier servait de débarras.",
                          "Похоже, чердак служил кладовой.",
                          "Der Dachboden wurde wohl als Lager genutzt.",
                          "看来这个阁楼被当作长期储藏室。",
                          "Parece que el desván se usaba como trastero.",
                          "Parece que o sótão era usado como depósito.",
                          "Sembra che la soffitta fosse usata come ripostiglio.",
                          "屋根裏は長いこと物置として使われていたようだ。"},
                         3500};

// Shared by kPaper1, kPaper3 and kPaper4 through its address, so rewording it changes what is said
// for the papers of locations 170, 177 and 179 alike.
const Line kTornPaper{{"A torn piece of paper.",
                       "Un morceau de papier déchiré.",
                       "Оторванный клочок бумаги.",
                       "Ein abgerissenes Stück Papier.",
                       "一张撕下来的纸片。",
                       "Un trozo de papel roto.",
                       "Um pedaço de papel rasgado.",
                       "Un pezzo di carta strappato.",
                       "破れた紙切れだ。"},
                      3400};

const Line kPhotoPlace{{"This place looks familiar.",
                        "Cet endroit me semble familier.",
                        "Это место кажется знакомым.",
                        "Dieser Ort kommt mir bekannt vor.",
                        "这个地方看起来很眼熟。",
                        "Este lugar me resulta familiar.",
                        "Este lugar parece familiar.",
                        "Questo posto mi sembra familiare.",
                        "この場所には見覚えがある。"},
                       3000};

const Line kPhotoCamp{{"A small encampment, somewhere farther inland.",
                       "Un petit campement, quelque part plus loin dans les terres.",
                       "Небольшой лагерь где-то дальше вглубь материка.",
                       "Ein kleines Lager, irgendwo weiter im Landesinneren.",
                       "一个小营地，在更靠内陆的某个地方。",
                       "Un pequeño campamento, en algún lugar más al interior.",
                       "Um pequeno acampamento, em algum lugar mais para o interior.",
                       "Un piccolo accampamento, da qualche parte più nell'entroterra.",
                       "小さな野営地だ。どこかもっと内陸の方だろう。"},
                      3500};

// Like the two photo lines above, reached only through kPhotoLines, which ties each line to a tag.
// To give a photo other words, change the pairing there rather than a handler.
const Line kPhotoMen{{"These must be the men who used to live here.",
                      "Ce doivent être les hommes qui vivaient ici.",
                      "Наверное, это те люди, что жили здесь раньше.",
                      "Das müssen die Männer sein, die früher hier gewohnt haben.",
                      "这些一定是以前住在这里的人。",
                      "Deben de ser los hombres que vivían aquí.",
                      "Devem ser os homens que moravam aqui.",
                      "Devono essere gli uomini che vivevano qui.",
                      "ここに住んでいた男たちに違いない。"},
                     3800};

const Line kLockpickTaken{{"A lockpick.",
                           "Un crochet de serrurier.",
                           "Отмычка.",
                           "Ein Dietrich.",
                           "一根开锁针。",
                           "Una ganzúa.",
                           "Uma gazua.",
                           "Un grimaldello.",
                           "ピッキングツールだ。"},
                          3400};

const Line kCoatTaken{{"These gloves and this coat will keep me warm.",
                       "Ces gants et ce manteau me tiendront chaud.",
                       "Эти перчатки и пальто меня согреют.",
                       "Diese Handschuhe und dieser Mantel halten mich warm.",
                       "这副手套和这件外套能让我暖和起来。",
                       "Estos guantes y este abrigo me mantendrán caliente.",
                       "Estas luvas e este casaco vão me manter aquecido.",
                       "Questi guanti e questo cappotto mi terranno al caldo.",
                       "この手袋とコートがあれば暖かいだろう。"},
                      3500};

// Said at 172 whenever the coat's key is anything but "no", so a second tap after the coat has
// been put on ends up here.
const Line kNothingElseHere{{"There's nothing else I need here.",
                             "Il n'y a rien d'autre dont j'ai besoin ici.",
                             "Больше мне здесь ничего не нужно.",
                             "Hier brauche ich sonst nichts.",
                             "这里没有别的我需要的东西了。",
                             "Aquí no hay nada más que necesite.",
                             "Não há mais nada de que eu precise aqui.",
                             "Qui non c'è nient'altro che mi serva.",
                             "ここにはもう必要な物はない。"},
                            3500};

// Covers two cases at the board: a paper not found yet (key "no") and a paper already carried that
// is not the item in use (key "yes").
const Line kPapersMissing{{"There are some papers missing",
                           "Il manque des morceaux de papier",
                           "Не хватает нескольких листков",
                           "Es fehlen noch ein paar Papierstücke",
                           "还缺几张纸",
                           "Faltan algunos papeles",
                           "Estão faltando alguns papéis",
                           "Mancano alcuni fogli",
                           "紙が何枚か足りない"},
                          2500};

// Said only for waterkey_item.png, which stays in the bar. Another unsuitable item, or none, goes
// to refuseOrSay with kSimpleLock instead.
const Line kKeyDoesntFit{{"The key doesn't fit in this door",
                          "La clé ne rentre pas dans cette porte",
                          "Ключ не подходит к этой двери",
                          "Der Schlüssel passt nicht in diese Tür",
                          "这把钥匙插不进这扇门",
                          "La llave no encaja en esta puerta",
                          "A chave não serve nesta porta",
                          "La chiave non entra in questa porta",
                          "この鍵はこのドアには合わない"},
                         2800};

const Line kSimpleLock{{"It's locked, but the locking mechanism doesn't look very complex.",
                        "C'est verrouillé, mais le mécanisme n'a pas l'air très compliqué.",
                        "Заперто, но замок не выглядит сложным.",
                        "Abgeschlossen, aber der Schließmechanismus sieht nicht sehr kompliziert aus.",
                        "门锁着，不过锁的结构看起来不太复杂。",
                        "Está cerrada, pero el mecanismo no parece muy complicado.",
                        "Está trancada, mas o mecanismo não parece muito complexo.",
                        "È chiusa, ma il meccanismo non sembra molto complicato.",
                        "鍵がかかっている。でも錠の仕組みはそれほど複雑じゃなさそうだ。"},
                       3400};

// Tied to the waterwheel key being "up"; with any other value scene176Door goes straight to 193
// without a word.
const Line kDoorNoHandle{{"The door's locked and has no handle. I wonder how it's operated.",
                          "La porte est verrouillée et n'a pas de poignée. Je me demande comment elle s'ouvre.",
                          "Дверь заперта, и ручки нет. Интересно, как она открывается.",
                          "Die Tür ist verschlossen und hat keinen Griff. Wie die wohl bedient wird?",
                          "门锁着，也没有把手。不知道要怎么打开。",
                          "La puerta está cerrada y no tiene manija. Me pregunto cómo se abre.",
                          "A porta está trancada e não tem maçaneta. Como será que ela abre?",
                          "La porta è chiusa e non ha maniglia. Chissà come si apre.",
                          "ドアには鍵がかかっていて取っ手もない。どうやって開けるんだろう。"},
                         2900};

const Line kLighterFluidTaken{{"Some lighter fluid.",
                               "Du liquide pour briquet.",
                               "Жидкость для розжига.",
                               "Etwas Feuerzeugbenzin.",
                               "一些打火机油。",
                               "Algo de líquido para encendedor.",
                               "Um pouco de fluido de isqueiro.",
                               "Del liquido per accendini.",
                               "ライターオイルだ。"},
                              3400};

// Depends on the same key as kDoorNoHandle: once the wheel is no longer "up", scene177Wheel stays
// silent and this line is not heard again.
const Line kWheelPurpose{{"I wonder what this wheel is for, there's no power in this place.",
                          "Je me demande à quoi sert cette roue, il n'y a pas d'électricité ici.",
                          "Интересно, зачем это колесо, здесь ведь нет электричества.",
                          "Wofür dieses Rad wohl ist? Hier gibt es doch keinen Strom.",
                          "不知道这个轮子是做什么的，这里又没有电。",
                          "Me pregunto para qué sirve esta rueda, aquí no hay electricidad.",
                          "Para que será esta roda? Não há energia neste lugar.",
                          "Chissà a cosa serve questa ruota, qui non c'è corrente.",
                          "この水車は何のためのものだろう。ここには電気もないのに。"},
                         3400};

const Line kLanternDaylight{{"The lantern is of no use in daylight.",
                             "La lanterne ne sert à rien en plein jour.",
                             "Днём от фонаря никакого толку.",
                             "Bei Tageslicht nützt die Laterne nichts.",
                             "白天用不上这盏提灯。",
                             "La linterna no sirve de nada a la luz del día.",
                             "A lanterna não serve para nada durante o dia.",
                             "Di giorno la lanterna non serve a niente.",
                             "昼間はランタンなんて役に立たない。"},
                            3500};

const Line kOldBoots{{"Some old boots.",
                      "De vieilles bottes.",
                      "Старые ботинки.",
                      "Ein paar alte Stiefel.",
                      "一双旧靴子。",
                      "Unas botas viejas.",
                      "Umas botas velhas.",
                      "Dei vecchi stivali.",
                      "古いブーツだ。"},
                     2800};

const Line kMatchesTaken{{"A box of matches, with plenty left.",
                          "Une boîte d'allumettes, encore bien pleine.",
                          "Коробок спичек, их ещё много.",
                          "Eine Schachtel Streichhölzer, noch gut gefüllt.",
                          "一盒火柴，还剩很多。",
                          "Una caja de cerillas, quedan muchas.",
                          "Uma caixa de fósforos, ainda com bastante.",
                          "Una scatola di fiammiferi, ne restano parecchi.",
                          "マッチ箱だ。まだたくさん残っている。"},
                         3400};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kPaper1{170, "paper1", "no", "pick_up_paper", {"scene170_paper1"}, "yes", &kTornPaper, "paper1_item"};
// The lockpick's key has three values in use: "no", then "yes" while it is carried, then "placed",
// which scene174Door sets. A test for "yes" therefore means carried, not merely found at some
// time.
const PickUp kLockpick{171, "lockpick", "no", "PickUpCard", {"scene171_lockpick"}, "yes", &kLockpickTaken,
                       "lockpick_item"};
// Key and item spell lighter_fluid with an underscore, the picture id does not. These are plain
// strings, so a misspelling compiles and shows up only in play.
const PickUp kLighterFluid{176, "lighter_fluid", "no", "PickUpGeneral", {"scene176_lighterfluid"}, "yes",
                           &kLighterFluidTaken, "lighter_fluid_item"};
const PickUp kPaper3{177, "paper3", "no", "PaperPickup", {"scene177_paper"}, "yes", &kTornPaper, "paper3_item"};
// When the bag is moved, scene179Bed attaches the paper's picture under the very id listed here;
// the two strings must stay equal.
const PickUp kPaper4{179, "paper4", "no", "pick_up_paper", {"scene179_paper"}, "yes", &kTornPaper, "paper4_item"};
const PickUp kMatches{180, "matches", "no", "PickUpCard", {"scene180_matches"}, "yes", &kMatchesTaken,
                      "matches_item"};
// clang-format on

// ---- the photo wall of 170 ---------------------------------------------------------------------

// Photo 2's caption sits a little differently in English.
constexpr Box kPhoto2CaptionEnglish{0.45614, 1.49077, 0.59143, 1.17442};
// Used for each language other than "english", so a further translation gets this box too unless
// photoWall is given another case.
constexpr Box kPhoto2CaptionOther{0.35052, 1.51406, 0.58484, 1.15429};

// Built anew on each call rather than kept as a constant, because the caption's box depends on the
// language key at that moment. After a change of language the next call already has the right box.
CloseUps photoWall() {
    const Box caption = stateIs("language", "english") ? kPhoto2CaptionEnglish : kPhoto2CaptionOther;
    // The tags photo1 to photo3 must match those in the tap handlers and in kPhotoLines. Only
    // photo2 has a caption, hence the extra entries after its picture.
    return {170,
            "ui_tag",
            {"scene170.png", "scene170_base"},
            {{"photo1", "PaperPickup", {"scene170_photo1.png", "scene170_photo1"}},
             {"photo2",
              "PaperPickup2",
              {"scene170_photo2.png", "scene170_photo2", "scene170_text_", caption, "scene170_photo2_text"}},
             {"photo3", "PaperPickup", {"scene170_photo3.png", "scene170_photo3"}}}};
}

// Points at a string literal and at a Line defined above and owns neither. A new entry must
// likewise point at something that outlives the table, not at a temporary.
struct PhotoLine {
    const char* tag;
    const Line* line;
};
// One entry per tag of photoWall. The size is fixed at 3, so a fourth photo needs a larger size as
// well as an entry here and one in photoWall.
const std::array<PhotoLine, 3> kPhotoLines{
    {{"photo1", &kPhotoPlace}, {"photo2", &kPhotoCamp}, {"photo3", &kPhotoMen}}};

// ---- the paper board of 173 --------------------------------------------------------------------

// The sound of each paper laid on the board.
constexpr std::array<const char*, 4> kPaperSounds{"PaperPickup", "PaperPickup2", "pick_up_paper",
                                                  "PaperPickup"};

// Builds the key under which a paper's progress is kept, paper3 for n = 3. The result has to agree
// with the key strings in the pick-ups above, such as that of kPaper3.
std::string paperKey(int n) { return "paper" + std::to_string(n); }

// A paper counts as open while its key is "no" (not found) or "yes" (carried); another value
// counts as done. With papers 1 to 3 done and paper 4 at "yes", the loop returns true at n = 4. It
// takes all four keys past both values to get false.
bool anyPaperStillToPlace() {
    for (int n = 1; n <= 4; ++n) {
        if (stateIs(paperKey(n), "no") || stateIs(paperKey(n), "yes")) return true;
    }
    return false;
}

// The paper in use (1 to 4), or 0.
int paperInUse() {
    for (int n = 1; n <= 4; ++n) {
        // The name tested ends in _item.png, while the pick-ups list theirs without .png; for n =
        // 4 it is paper4_item.png. The temporary string lives until the whole condition has been
        // evaluated, so c_str() stays valid during the call.
        if (usingItem(("paper" + std::to_string(n) + "_item.png").c_str())) return n;
    }
    // Zero is free to mean none because the papers count from 1; scene173PaperBoard relies on it
    // being false as a condition.
    return 0;
}

// ---- the tent of 179 ---------------------------------------------------------------------------

constexpr Box kTentPaperBox{0.34394, 2.02495, 0.57541, 1.36854};

}  // namespace

// Location 167: the window and the supplies speak only in winter; otherwise taps reach what lies below.
bool scene167Window(const engine::TapEvent*) {
    // The dreaming key must read exactly "no": in a winter dream, as in another season, the
    // handler ends before a word is said.
    if (!stateIs("season", "winter") || !stateIs("is_dreaming", "no")) return false;
    return look(kSleptThrough);
}

bool scene167Supplies(const engine::TapEvent*) {
    // Unlike the window, the supplies do not look at is_dreaming, so the pots are described in a
    // winter dream as well.
    if (!stateIs("season", "winter")) return false;
    return look(kClayPots);
}

bool scene169Boxes(const engine::TapEvent*) { return look(kAtticStorage); }

// Location 170: the paper can be taken only from the wall view.
bool scene170Paper(const engine::TapEvent*) {
    // openTag gives the string "nil" when no photo is open. With photo2 open, for instance, the
    // comparison fails and the paper stays where it is.
    if (openTag(photoWall()) == "nil") pickUp(kPaper1);
    // True in both cases, so a tap on the paper while a photo is open is used up here and goes no
    // further.
    return true;
}

// The tag picks an entry of photoWall and must be spelled as it is there; the compiler does not
// check it.
bool scene170Photo1(const engine::TapEvent*) { return openCloseUp(photoWall(), "photo1"); }
bool scene170Photo2(const engine::TapEvent*) { return openCloseUp(photoWall(), "photo2"); }
bool scene170Photo3(const engine::TapEvent*) { return openCloseUp(photoWall(), "photo3"); }

bool scene170PhotoForeground(const engine::TapEvent*) {
    // One wall serves all three tries, so the language key is read once per tap.
    const CloseUps wall = photoWall();
    for (const auto& p : kPhotoLines) {
        // The first true ends the loop, so at most one photo is answered per tap. If none of the
        // three answers, the tap is passed on with false.
        if (closeUpSays(wall, p.tag, *p.line)) return true;
    }
    return false;
}

bool scene170PhotoBackground(const engine::TapEvent*) { return closeCloseUp(photoWall()); }

bool scene171Lockpick(const engine::TapEvent*) {
    pickUp(kLockpick);
    // Returning false instead of pickUp's result lets the tap go on to what lies below, whatever
    // pickUp did.
    return false;
}

// Location 172: the coat is worn at once, so only its key records it.
bool scene172Coat(const engine::TapEvent*) {
    if (!stateIs("coat", "no")) return look(kNothingElseHere);
    sounds().playSound("pick_up_clothing");
    // The test at the top reads this same key, so from here on a tap can neither repeat the sound
    // nor remove the picture again.
    setState("coat", "yes");
    removePictures(172, {"scene172_coat"});
    animateMainLabel(kCoatTaken);
    return true;
}

// Location 173: papers go to the board; anything else, while papers are missing, says so.
bool scene173PaperBoard(const engine::TapEvent*) {
    if (const int n = paperInUse()) {
        // Papers count from 1 and the array from 0: paper 1 plays kPaperSounds[0], paper 4 plays
        // kPaperSounds[3]. A zero cannot get here, because the condition above is false for it and
        // the index would wrap.
        sounds().playSound(kPaperSounds[static_cast<std::size_t>(n - 1)]);
        // The puzzle is told of the paper before the bar is checked. This handler does not touch
        // the paper's key itself, so the check below can find the board complete only if the key
        // has left "yes" by then.
        if (auto board = puzzleAt(173)) board->scene173AddPaper(n);
        inventory().removeItem();
        scene173HideInventoryIfNeeded();
    } else if (anyPaperStillToPlace()) {
        // Also reached with no item in use. Once all four papers are done neither branch runs, and
        // the tap is used up in silence.
        animateMainLabel(kPapersMissing);
    }
    return true;
}

// With every paper on the board the bar has nothing more to give here.
void scene173HideInventoryIfNeeded() {
    // A paper not found yet counts too: with a single key still at "no" the bar stays. Calling
    // this early does nothing, so it can follow each paper laid.
    if (!anyPaperStillToPlace()) putBarAway();
}

// Location 174: the lockpick, once in the lock, leads to it on every tap; open, the door leads inside.
bool scene174Door(const engine::TapEvent*) {
    // The order of the tests matters. The lockpick's key may still read "placed" after the house
    // is unlocked, and testing that first would then lead back to the lock at 175 instead of
    // inside to 176.
    if (stateIs("waterwheel_house", "unlocked")) {
        nav::goTo(174, 176, "Wood_Door_Open_3");
    } else if (stateIs("lockpick", "placed")) {
        nav::goTo(174, 175);
    } else if (usingItem("lockpick_item.png")) {
        // Has to come before the item is removed: a tap while the screen is busy leaves both the
        // lockpick and its key untouched, and the player can simply tap again.
        if (screen().busy) return true;
        inventory().removeItem();
        // From now on the branch above answers the door. It must not ask for the item, which has
        // just left the bar.
        setState("lockpick", "placed");
        nav::goTo(174, 175);
    } else if (usingItem("waterkey_item.png")) {
        animateMainLabel(kKeyDoesntFit);
    } else {
        refuseOrSay(kSimpleLock);
    }
    return true;
}

// Location 176: the side door opens only once the wheel is down.
bool scene176Door(const engine::TapEvent*) {
    // Only the exact value "up" keeps the door shut; another value, whatever it is, leads to 193.
    if (stateIs("waterwheel", "up")) {
        animateMainLabel(kDoorNoHandle);
    } else {
        nav::goTo(176, 193, "SqueakyDoor");
    }
    return false;
}

bool scene176Lighterfluid(const engine::TapEvent*) {
    pickUp(kLighterFluid);
    return false;
}

// Here pickUp's own result decides whether the tap goes further, unlike at the lockpick and the
// lighter fluid, which return false regardless.
bool scene177Paper(const engine::TapEvent*) { return pickUp(kPaper3); }

bool scene177Wheel(const engine::TapEvent*) {
    if (stateIs("waterwheel", "up")) animateMainLabel(kWheelPurpose);
    return false;
}

// Location 179: moving the sleeping bag uncovers the fourth paper.
bool scene179Bed(const engine::TapEvent*) {
    // A second tap must not attach the pictures again. It is passed on instead, to what lies below
    // the bag's tap area.
    if (stateIs("sleeping_bag", "moved")) return false;
    sounds().playSound("pick_up_clothing");
    // Recorded before the group is looked up, so the bag counts as moved even when the location
    // has no group at that moment.
    setState("sleeping_bag", "moved");
    if (const auto g = locationGroup(179)) {
        // The moved view goes in before the paper, so that the paper lies on top of it and can be
        // seen.
        attachImageToGroupID(g, "scene179_moved.png", "scene179_moved");
        attachImgViewFromConstraints("scene179_paper.png", kTentPaperBox, g, "scene179_paper");
        // The matches were there before the new pictures and would end up beneath them; toFront
        // lifts them back. The lookup may find none, hence the test.
        if (auto matches = objectById(g, "scene179_matches")) matches->toFront();
        // The old view goes last, when its replacement is already in place under a different id,
        // so removal by id cannot hit the new picture.
        removeById(g, "scene179_base");
    }
    return true;
}

bool scene179Paper(const engine::TapEvent*) {
    // Without this test a tap on the spot could take the fourth paper while the bag still covers
    // it.
    if (!stateIs("sleeping_bag", "moved")) return false;
    return pickUp(kPaper4);
}

// Looks at no state, so the words about daylight come on each tap, before and after the bag is
// moved.
bool scene179Lantern(const engine::TapEvent*) { return look(kLanternDaylight); }

bool scene180Boots(const engine::TapEvent*) { return look(kOldBoots); }

bool scene180Matches(const engine::TapEvent*) { return pickUp(kMatches); }

}  // namespace screenview

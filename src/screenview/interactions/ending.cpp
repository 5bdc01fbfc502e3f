// The end of the game in the garage: the fuel opening of the car (233), the driver's seat with the glove
// box, the ignition and the garage door through the windscreen (234), and the ending that follows the
// ignition: the curtain, the end film, the closing title card, the credits and the title screen. The
// finished game is stored before anything of the ending is shown, so a game closed at any later moment
// still counts as finished.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/cut_scene.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// Both fades of the ambience, the one at the ignition and the one when the film loads, address
// this one channel, so a new number here moves them together.
constexpr int kAmbienceChannel = 13;
constexpr double kFillLineDelayMs = 2500;
constexpr double kAmbienceFadeMs = 2500;
// The curtain needs 3500 ms and the film loads 6000 ms after the same tap, which leaves about 2500
// ms of full black between them. The two are separate timers, so kFilmAfterTapMs has to stay the
// larger or the film would come in over a half-closed curtain.
constexpr double kToBlackMs = 3500;
constexpr double kFilmAfterTapMs = 6000;
constexpr double kFilmFadeInMs = 2500;
constexpr double kCardFadeInMs = 1500;
constexpr double kCardFadeOutAfterMs = 6000;
constexpr double kCardFadeOutMs = 2000;
constexpr double kCreditsAfterFilmMs = 10500;
constexpr double kCardFontDivisor = 20;
constexpr double kMasterVolume = 3;  // the in-game screen's own

// The same record serves to show the film and, through its field, to remove it in
// finalVideoListener.
const cut_scene::Film kEndFilm{"EndCinematic.mp4", "EndCinematic.mp3", "endVideo", kFilmFadeInMs};

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kFueled{{"With any luck, the car has enough fuel now.",
                    "Avec un peu de chance, la voiture a assez d'essence maintenant.",
                    "Если повезёт, теперь в машине хватит топлива.",
                    "Mit etwas Glück hat das Auto jetzt genug Benzin.",
                    "运气好的话，车里的油现在应该够了。",
                    "Con suerte, ahora el coche tiene suficiente combustible.",
                    "Com sorte, o carro agora tem combustível suficiente.",
                    "Con un po' di fortuna, ora la macchina ha abbastanza benzina.",
                    "運が良ければ、これで車の燃料は足りるはずだ。"},
                   4200};

// Heard once, after the pouring. Later taps on the fuel opening find the state "fueled" and get
// kFueled instead.
const Line kPartlyFilled{{"There was only enough gas to fill the car part of the way.",
                          "Il n'y avait assez d'essence que pour remplir une partie du réservoir.",
                          "Бензина хватило, чтобы заправить машину лишь частично.",
                          "Das Benzin hat nur gereicht, um den Tank teilweise zu füllen.",
                          "油只够把车加满一部分。",
                          "Solo había gasolina suficiente para llenar parte del depósito.",
                          "Só havia gasolina suficiente para encher parte do tanque.",
                          "C'era benzina solo per riempire in parte il serbatoio.",
                          "ガソリンはタンクの一部を満たす分しかなかった。"},
                         3500};

const Line kNeedGas{{"Now I just need gas, there must be some around here...",
                     "Maintenant il me faut juste de l'essence, il doit bien y en avoir quelque part...",
                     "Теперь нужен только бензин, где-то здесь он наверняка есть...",
                     "Jetzt brauche ich nur noch Benzin, hier muss doch irgendwo welches sein...",
                     "现在只需要汽油了，这附近一定有……",
                     "Ahora solo necesito gasolina, tiene que haber por aquí...",
                     "Agora só preciso de gasolina, deve haver alguma por aqui...",
                     "Ora mi serve solo la benzina, qui intorno ce ne sarà un po'...",
                     "あとはガソリンだけだ。このあたりにあるはずだ……"},
                    3500};

const Line kGloveBoxEmpty{{"The glove compartment is empty.",
                           "La boîte à gants est vide.",
                           "Бардачок пуст.",
                           "Das Handschuhfach ist leer.",
                           "手套箱是空的。",
                           "La guantera está vacía.",
                           "O porta-luvas está vazio.",
                           "Il vano portaoggetti è vuoto.",
                           "グローブボックスは空っぽだ。"},
                          3500};

const Line kOpenGarageDoor{{"I need to find a way to open the garage door...",
                            "Il faut que je trouve un moyen d'ouvrir la porte du garage...",
                            "Нужно найти способ открыть ворота гаража...",
                            "Ich muss einen Weg finden, das Garagentor zu öffnen...",
                            "我得想办法打开车库门……",
                            "Tengo que encontrar la forma de abrir la puerta del garaje...",
                            "Preciso encontrar um jeito de abrir a porta da garagem...",
                            "Devo trovare un modo per aprire la porta del garage...",
                            "ガレージの扉を開ける方法を見つけないと……"},
                           3500};

// The door is tested before the fuel, so a player who lacks both hears this line first and
// kOutOfGas only once the door is no longer closed.
const Line kDoorBeforeStarting{{"Better try to open the garage door before starting the car",
                                "Mieux vaut ouvrir la porte du garage avant de démarrer la voiture",
                                "Лучше открыть ворота гаража, прежде чем заводить машину",
                                "Ich sollte besser das Garagentor öffnen, bevor ich den Wagen starte",
                                "最好先打开车库门再发动汽车",
                                "Mejor intento abrir la puerta del garaje antes de arrancar el coche",
                                "Melhor tentar abrir a porta da garagem antes de ligar o carro",
                                "Meglio aprire la porta del garage prima di accendere la macchina",
                                "車のエンジンをかける前に、ガレージの扉を開けたほうがいい"},
                               3500};

const Line kOutOfGas{{"The car's not starting, I think it's out of gas",
                      "La voiture ne démarre pas, je crois qu'il n'y a plus d'essence",
                      "Машина не заводится, кажется, кончился бензин",
                      "Das Auto springt nicht an, ich glaube, der Tank ist leer",
                      "车发动不了，我想是没油了",
                      "El coche no arranca, creo que no tiene gasolina",
                      "O carro não pega, acho que está sem gasolina",
                      "La macchina non parte, credo che sia senza benzina",
                      "車のエンジンがかからない。ガス欠みたいだ"},
                     3500};

// The closing title card: in English it says the story ends here; every other language says it goes on.
// Portuguese and Italian share their words.
const TextSet kClosingCard{"To Be Concluded...",
                           "À suivre...",
                           "Продолжение следует...",
                           "Fortsetzung folgt...",
                           "未完待续...",
                           "Continuará...",
                           "Continua...",
                           "Continua...",
                           "つづく..."};
// clang-format on

}  // namespace

// ---- location 233 --------------------------------------------------------------------------------

bool scene233GasOpener(const engine::TapEvent*) {
    // Tested before the jerrycan, so a car that is already fueled never takes an item from the
    // inventory.
    if (stateIs("cargasopener", "fueled")) return look(kFueled);
    if (usingItem("jerrycan_item.png")) {
        sounds().playSound("PourFuel");
        // The call names no item, so it belongs inside the usingItem branch, where the jerrycan is
        // known to be the one in use.
        inventory().removeItem();
        // Written at the tap and not with the delayed line: a second tap within the 2500 ms
        // already counts as fueled, and scene234StartCar accepts the car at once.
        setState("cargasopener", "fueled");
        after(kFillLineDelayMs, [] { scene233FillCar(); });  // wherever the player is by then
        return true;
    }
    refuseOrSay(kNeedGas);
    return true;
}

// Runs from the timer and only speaks. The fuel is already stored by then, so if the game closes
// during the wait nothing but the line is lost.
void scene233FillCar() { animateMainLabel(kPartlyFilled); }

// ---- location 234 --------------------------------------------------------------------------------

bool scene234GloveBox(const engine::TapEvent*) {
    // Every value except "closed" counts as opened, so the sound and the picture change can happen
    // only while the box is still closed.
    if (!stateIs("carglovebox", "closed")) return look(kGloveBoxEmpty);
    sounds().playSound("glove_compartment_open");
    setState("carglovebox", "open");
    // The picture goes at the same tap as the state changes, so the screen agrees with the key
    // that later taps read.
    removePictures(234, {"scene234_glovebox"});
    return true;
}

// Only speaks while the door is closed. Nothing here opens it, and once it is open the tap passes
// without a word.
bool scene234GarageDoor(const engine::TapEvent*) {
    if (stateIs("garagedoor", "closed")) animateMainLabel(kOpenGarageDoor);
    return true;
}

// Three conditions hold back the ending, in this order: no other sequence running, the garage door
// not closed, the car fueled. With the door open and no fuel, for example, the player hears
// kOutOfGas and no state changes.
bool scene234StartCar(const engine::TapEvent*) {
    auto& s = screen();
    // The film comes only 6000 ms after the tap. Without this test a second tap in that time would
    // store, fade and schedule everything again, and the film would be loaded twice.
    if (s.busy) return true;
    if (stateIs("garagedoor", "closed")) return look(kDoorBeforeStarting);
    if (!stateIs("cargasopener", "fueled")) return look(kOutOfGas);
    s.busy = true;
    setState("shouldreset", "yes");  // the game counts as finished from here on
    fadeOutAndDisposeMusic();
    // The ambience fades over 2500 ms and the curtain over 3500 ms, so the sound is gone about a
    // second before the screen is black.
    sounds().fadeOutAmbientSoundOnChannelWithVal(kAmbienceChannel, kAmbienceFadeMs);
    scene234FadeInBlackScreen();
    return true;
}

// ---- the ending ----------------------------------------------------------------------------------

void scene234FadeInBlackScreen() {
    // The fade has to start from clear, whatever alpha an earlier use left on the curtain.
    if (auto& curtain = screen().curtain) curtain->alpha = 0;
    // No callback is given: the film hangs on the timer below, which runs even when there is no
    // curtain to close.
    cut_scene::closeCurtain(kToBlackMs, nullptr);
    after(kFilmAfterTapMs, [] { scene234LoadVideo(); });
}

void scene234LoadVideo() {
    // Set at the ignition already. Setting it again keeps the film guarded even if something
    // cleared the flag during the wait.
    screen().busy = true;
    // The group is asked for before the film is shown, in the same order as for both dream films.
    // scene234GoHome removes it at the very end.
    cut_scene::videoGroup();
    sounds().fadeOutAmbientSoundOnChannel(kAmbienceChannel);
    cut_scene::showFilm(kEndFilm, finalVideoListener);
}

void finalVideoListener(const engine::VideoEvent& event) {
    // Events that don't mark the end of the film are dropped. If one got through, the card and the
    // credits would be started too early and then again.
    if (!cut_scene::filmFinished(event)) return;
    engine::audio().setVolume(kMasterVolume);
    cut_scene::removeFilm(kEndFilm.field);
    // Unlike the dream's listeners, this one doesn't lift the curtain, because the closing card is
    // drawn in it.
    showToBeContinuedLabel();
}

// The card lies in the black curtain, opaque by now, and leaves with it.
void showToBeContinuedLabel() {
    auto& s = screen();
    // Only the card depends on the curtain. The credits timer stands outside this block, so the
    // ending goes on without a card if there is no curtain.
    if (s.curtain) {
        auto card = attachTitleCard(s.curtain, kClosingCard, kCardFontDivisor);
        card->id = "closing_card";
        s.curtain->fields.set("closing_card", card);
        transition(card, tweenTo(kCardFadeInMs, {{engine::Prop::Alpha, 1}}));
        // The card is captured by value because the local variable is long gone when the timer
        // fires. Counted from the end of the film, the card is fully visible at 1500 ms, begins to
        // leave at 6000 ms and is gone at 8000 ms.
        after(kCardFadeOutAfterMs, [card] {
            transition(card, tweenTo(kCardFadeOutMs, {{engine::Prop::Alpha, 0}}));
        });
    }
    // Counted from the end of the film, like the card's times: the card is gone at 6000 + 2000 =
    // 8000 ms, so the screen stays black for 2500 ms before the credits. A longer card has to move
    // this value too.
    after(kCreditsAfterFilmMs, [] { loadCredits(); });
}

// Called once, 1500 ms after the credits began to close.
void scene234GoHome() {
    auto& s = screen();
    s.busy = false;
    // The pointer can outlive the display object, so the group is removed only if that hasn't
    // happened yet. The reset then drops the pointer, and later code finds no group instead of a
    // dead one.
    if (s.videoGroup && !s.videoGroup->isRemoved()) s.videoGroup->removeSelf();
    s.videoGroup.reset();
    // Comes last, so the way home starts with the busy flag cleared and the film's group gone.
    homeButtonClick();
}

}  // namespace screenview

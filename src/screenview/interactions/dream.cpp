// The dream that turns summer into winter: the bed of location 167 and the falling-asleep film, the
// walk through the dream scenes d1 to d4 with their moves and things to look at, and the mirror of d4
// with the waking-up film that builds 167 again in winter. Every state key is written at the tap that
// starts a phase, so a restart resumes in the dream scene or in the cabin, never inside a film.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/cut_scene.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

constexpr double kToBlackMs = 2500;
constexpr double kBeforeIntroFilmMs = 4500;
constexpr double kBeforeOutroFilmMs = 700;
constexpr double kFilmFadeInMs = 1000;
constexpr double kLiftAfterIntroMs = 1500;
constexpr double kLiftAfterOutroMs = 2500;
constexpr double kDreamLineDelayMs = 3500;
constexpr double kCameraOpenAlpha = 0.2;
constexpr double kMasterVolume = 3;  // the in-game screen's own

const cut_scene::Film kIntroFilm{"dream_seq_1.mp4", "sounds/Scoring/WakeUpCinematic.mp3", "intro_sleep",
                                 kFilmFadeInMs};
const cut_scene::Film kOutroFilm{"dream_seq_2.mp4", "sounds/Scoring/DreamCinematic.mp3", "outro_sleep",
                                 kFilmFadeInMs};

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kDreamLine{{"Wait... was all of this just one long, vivid dream?",
                       "Attends... tout ça n'était-il qu'un long rêve très réaliste ?",
                       "Постойте... неужели всё это был один долгий, яркий сон?",
                       "Moment... war das alles nur ein langer, lebhafter Traum?",
                       "等等……难道这一切都只是一场漫长而逼真的梦？",
                       "Espera... ¿todo esto ha sido un sueño largo y muy vívido?",
                       "Espera... será que tudo isso foi só um sonho longo e vívido?",
                       "Aspetta... è stato tutto solo un lungo sogno vividissimo?",
                       "待てよ……今までのことは全部、長くて生々しい夢だったのか？"},
                      3500};

const Line kDreamDoor{{"I can't seem to open the door for some reason, maybe there's a key around here?",
                       "Je n'arrive pas à ouvrir la porte, je ne sais pas pourquoi. Il y a peut-être une clé quelque part ?",
                       "Почему-то не получается открыть дверь. Может, где-то здесь есть ключ?",
                       "Irgendwie bekomme ich die Tür nicht auf. Vielleicht liegt hier irgendwo ein Schlüssel?",
                       "不知为何这扇门打不开，也许附近有钥匙？",
                       "Por algún motivo no consigo abrir la puerta. ¿Habrá una llave por aquí?",
                       "Por algum motivo não consigo abrir a porta. Será que há uma chave por aqui?",
                       "Per qualche motivo non riesco ad aprire la porta. Forse c'è una chiave qui intorno?",
                       "なぜかドアが開かない。このあたりに鍵があるのかな？"},
                      3500};

const Line kDreamSupplies{{"These supplies are no use to me now.",
                           "Ces provisions ne me servent à rien maintenant.",
                           "Сейчас эти припасы мне ни к чему.",
                           "Diese Vorräte nützen mir jetzt nichts.",
                           "这些物资现在对我没什么用。",
                           "Estas provisiones no me sirven de nada ahora.",
                           "Estes mantimentos não me servem de nada agora.",
                           "Queste provviste adesso non mi servono a niente.",
                           "この物資は今の自分には役に立たない。"},
                          3500};

const Line kDreamComputer{{"The computer's not working. I don't know, maybe I should go check outside?",
                           "L'ordinateur ne marche pas. Je ne sais pas, je devrais peut-être aller voir dehors ?",
                           "Компьютер не работает. Не знаю... может, стоит проверить снаружи?",
                           "Der Computer funktioniert nicht. Keine Ahnung, vielleicht sollte ich draußen nachsehen?",
                           "电脑坏了。我也不知道，也许该去外面看看？",
                           "El ordenador no funciona. No sé, ¿quizá debería mirar fuera?",
                           "O computador não está funcionando. Não sei, talvez eu deva dar uma olhada lá fora?",
                           "Il computer non funziona. Non so, forse dovrei andare a controllare fuori?",
                           "コンピューターは動かない。よくわからないけど、外を見に行くべきかな？"},
                          3500};
// clang-format on

void setHudButtonsAlpha(double alpha) {
    const auto& s = screen();
    for (const auto& button : {s.cameraButton, s.inventoryButton, s.combineButton}) {
        if (button) button->alpha = alpha;
    }
}

// A dream move: the back arrow shows, and the scene changes as a standard move does.
void dreamMove(const char* from, const char* to) {
    if (screen().busy) return;
    showBackArrow();
    nav::changeLocation(from, to);
}

}  // namespace

// ---- falling asleep ----------------------------------------------------------------------------

bool scene167Bed(const engine::TapEvent*) {
    auto& s = screen();
    if (stateIs("is_dreaming", "yes") || inWinter() || s.busy) return true;
    fadeOutMusic();
    s.busy = true;
    s.homeAllowed = false;
    cut_scene::closeCurtain(kToBlackMs, [] {
        clearScene(167);
        scene167PreVideo();
    });
    // From here a restart resumes in d1.
    setState("is_dreaming", "yes");
    setState("scene", "d1");
    setState("season", "winter");
    return true;
}

void scene167PreVideo() {
    const auto& s = screen();
    if (s.cameraOverlay && s.cameraOverlay->alpha > kCameraOpenAlpha) exitCamera();
    after(kBeforeIntroFilmMs, [] { scene167LoadVideo(); });
}

void scene167LoadVideo() {
    cut_scene::videoGroup();
    if (inventory().getInventoryHidden()) showHideInventoryStack();
    setHudButtonsAlpha(0);
    hideBackArrow();
    cut_scene::showFilm(kIntroFilm, scene167IntroVideoListener);
}

void scene167IntroVideoListener(const engine::VideoEvent& event) {
    if (!cut_scene::filmFinished(event)) return;
    engine::audio().setVolume(kMasterVolume);
    cut_scene::removeFilm(kIntroFilm.field);
    // d1 answers taps while the curtain lifts; only the home button waits for the end.
    cut_scene::liftCurtain(
        kLiftAfterIntroMs,
        [] {
            screen().busy = false;
            screen().homeAllowed = true;
        },
        cut_scene::Cover::GoesAtOnce);
    after(kDreamLineDelayMs, [] { sleepSequenceWakeUpText(); });
    loadsSleepScene1();
}

bool sleepSequenceWakeUpText() {
    animateMainLabel(kDreamLine);
    return true;
}

// ---- the dream scenes --------------------------------------------------------------------------

bool sleepScene1to2(const engine::TapEvent*) {
    dreamMove("d1", "d2");
    return false;
}

bool sleepScene1to3(const engine::TapEvent*) {
    dreamMove("d1", "d3");
    return false;
}

bool sleepScene2to4(const engine::TapEvent*) {
    dreamMove("d2", "d4");
    return false;
}

bool sleepScene2Door(const engine::TapEvent*) { return look(kDreamDoor); }
bool sleepScene2Supplies(const engine::TapEvent*) { return look(kDreamSupplies); }
bool sleepScene3Computer(const engine::TapEvent*) { return look(kDreamComputer); }

// ---- waking --------------------------------------------------------------------------------------

bool sleepScene4Mirror(const engine::TapEvent*) {
    auto& s = screen();
    if (s.busy) return false;
    s.busy = true;
    s.homeAllowed = false;
    cut_scene::closeCurtain(kToBlackMs, [] { scene167PreLoadOutro(); });
    // From here a restart resumes in 167, awake.
    setState("is_dreaming", "wakeup");
    setState("scene", "167");
    return true;
}

void scene167PreLoadOutro() {
    after(kBeforeOutroFilmMs, [] { scene167LoadOutroVideo(); });
}

// The back arrow keeps its state: shown since d4.
void scene167LoadOutroVideo() {
    cut_scene::videoGroup();
    setHudButtonsAlpha(1);
    clearSleepScene4OnEnd();
    cut_scene::showFilm(kOutroFilm, scene167OutroVideoListener);
}

void scene167OutroVideoListener(const engine::VideoEvent& event) {
    if (!cut_scene::filmFinished(event)) return;
    engine::audio().setVolume(kMasterVolume);
    cut_scene::removeFilm(kOutroFilm.field);
    startMusic();
    cut_scene::liftCurtain(kLiftAfterOutroMs, [] {
        screen().busy = false;
        screen().homeAllowed = true;
    });
    loadScene167();  // turns "wakeup" into "no" and speaks the wake-up line
}

}  // namespace screenview

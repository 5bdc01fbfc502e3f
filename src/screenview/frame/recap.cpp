// The opening recap of a new game: the "Previously on" title card, the intro film with its skip prompt,
// and the one return to the normal start-up with the long curtain fade.
#include "audio/sound_controller.hpp"
#include "screenview/frame/internal.hpp"

namespace screenview {

void loadStartAnimation();
bool skipRecapListener(const engine::TapEvent* e = nullptr);
void skipRecapPrompt(const engine::AlertEvent& event);
void startVideoListener(const engine::VideoEvent& event);
void startVideoListenerFadeOut();

namespace {

constexpr const char* kFilm = "ondrel2_intro_cin.mp4";
constexpr const char* kFilmSound = "ondrel2_intro_cin.mp3";
constexpr const char* kFilmId = "startVideo";
constexpr const char* kSkipId = "skipRecap";
constexpr Box kFilmBox{0.001, 1, 0.001, 1};          // whole screen
constexpr Box kSkipBox{0.001, 1.001, 0.001, 1.001};  // the whole play area
constexpr double kCardFontDivisor = 18;
constexpr double kCardFadeMs = 1500;
constexpr double kCardFadeOutAfterMs = 4000;
constexpr double kFilmAfterCardMs = 6000;
constexpr double kAfterFilmWaitMs = 3000;
constexpr double kAfterFilmRemovalMs = 1500;
constexpr double kRecapCurtainMs = 4500;
constexpr double kSkipSoundFadeMs = 450;
constexpr double kSkipSoundStopMs = 500;
constexpr double kMasterVolume = 3;

const TextSet kCardText{"Previously on Corvane",
                        "Précédemment sur Corvane",
                        "Ранее на Corvane",
                        "Zuvor auf Corvane",
                        "先前...",
                        "Anteriormente en Corvane",
                        "Anteriormente no Corvane",
                        "Precedentemente su Corvane",
                        "以前は..."};

struct Prompt {
    TextSet title, message, yes, no;
};
const Prompt kSkipPrompt{
    {"Skip recap", "Sauter le récapitulatif", "Пропустить резюме", "Rückblick überspringen?", "跳过回顾？",
     "¿Saltar la recapitulación?", "Ignorar a recapitulação?", "Salta il riassunto?", "要約をスキップ"},
    {"Are you sure you want to skip the recap?", "Voulez-vous vraiment ignorer le récapitulatif?",
     "Вы уверены, что хотите пропустить резюме?",
     "Sind Sie sicher, dass Sie die Zusammenfassung überspringen möchten?", "您确定要跳过回顾吗？",
     "¿Seguro que quieres saltarte la recapitulación?", "Tem certeza de que deseja pular a recapitulação?",
     "Sei sicuro di voler saltare il riepilogo?", "要約をスキップしてもよろしいですか？"},
    {"Yes", "Oui", "Да", "Ja", "是", "Sí", "Sim", "Sì", "はい"},
    {"No", "Non", "Нет", "Nein", "不是的", "No", "Não", "No", "いいえ"},
};

// One recap per new game: the return to the start-up happens once, whichever way comes first.
struct Recap {
    unsigned run = 0;  // which recap the prompt and timers belong to
    bool returned = false;
    engine::TimerId fadeOutTimer = 0, returnTimer = 0;
};
Recap g_recap;

// The title card lies in the screen's own view, above the black backdrop, and goes with the scene.
engine::GroupRef cardLayer() {
    auto& s = screen();
    if (s.backdrop && s.backdrop->parent()) {
        return std::static_pointer_cast<engine::Group>(s.backdrop->parent()->shared_from_this());
    }
    return s.videoGroup;
}

void returnToStartUp() {
    if (g_recap.returned) return;
    g_recap.returned = true;
    cancel(g_recap.fadeOutTimer);
    cancel(g_recap.returnTimer);
    init(kRecapCurtainMs);
}

engine::Ref<engine::Video> film() {
    return std::dynamic_pointer_cast<engine::Video>(objectById(screen().videoGroup, kFilmId));
}

void stopFilmSound() {
    engine::audio().fadeOut(audio::channels::kFilm, kSkipSoundFadeMs);
    after(kSkipSoundStopMs, [] {
        auto& a = engine::audio();
        a.rewind(audio::channels::kFilm);
        a.pause(audio::channels::kFilm);
        a.stop(audio::channels::kFilm);
    });
}

// The film's end (or its error, once the alert is closed): 3000 ms later the film goes, and 1500 ms
// after that the start-up. Once per recap.
void filmOver() {
    if (g_recap.returned || g_recap.fadeOutTimer || g_recap.returnTimer) return;
    engine::audio().setVolume(kMasterVolume);
    g_recap.fadeOutTimer = after(kAfterFilmWaitMs, [] { startVideoListenerFadeOut(); });
}

}  // namespace

void loadPreviouslyOnText() {
    auto& s = screen();
    g_recap = Recap{g_recap.run + 1};
    s.languageFont = languageFontFor(state("language"), s.isPhone);
    auto card = attachTitleCard(cardLayer(), kCardText, kCardFontDivisor);
    transition(card, tweenTo(kCardFadeMs, {{engine::Prop::Alpha, 1}}));
    after(kCardFadeOutAfterMs, [card] {
        transition(card, tweenTo(kCardFadeMs, {{engine::Prop::Alpha, 0}}));
    });
    after(kFilmAfterCardMs, [] { loadStartAnimation(); });
}

void loadStartAnimation() {
    auto& s = screen();
    // A game quit during the film starts normally next time.
    setState("starting", "no");
    s.videoGroup->alpha = 1;
    attachVideoFromConstraintsToOuter(kFilm, kFilmSound, kFilmBox, s.videoGroup, kFilmId, startVideoListener);
    attachButtonViewFromConstraintsID(kSkipBox, HANDLER(skipRecapListener), s.videoGroup, kSkipId);
}

bool skipRecapListener(const engine::TapEvent*) {
    const unsigned run = g_recap.run;
    engine::alerts().show(getStringByLanguage(kSkipPrompt.title), getStringByLanguage(kSkipPrompt.message),
                          {getStringByLanguage(kSkipPrompt.yes), getStringByLanguage(kSkipPrompt.no)},
                          [run](const engine::AlertEvent& e) {
                              if (screenExists() && run == g_recap.run) skipRecapPrompt(e);
                          });
    return true;
}

void skipRecapPrompt(const engine::AlertEvent& event) {
    if (event.action != engine::AlertEvent::Action::Clicked || event.index != 1) return;
    auto video = film();
    if (g_recap.returned || !video) return;
    video->pause();
    auto& vg = screen().videoGroup;
    removeById(vg, kFilmId);
    removeById(vg, kSkipId);
    stopFilmSound();
    returnToStartUp();
}

void startVideoListener(const engine::VideoEvent& event) {
    if (event.phase == engine::VideoEvent::Phase::Error) {
        // Closing the alert goes on as the film's end does, so that no black screen waits for a tap;
        // until then, and until the film is removed, the skip prompt is a way out too.
        stopFilmSound();
        const unsigned run = g_recap.run;
        engine::alerts().show("Error!", event.message, {"OK"}, [run](const engine::AlertEvent&) {
            if (screenExists() && run == g_recap.run) filmOver();
        });
        return;
    }
    if (event.phase == engine::VideoEvent::Phase::Ended) filmOver();
}

void startVideoListenerFadeOut() {
    g_recap.fadeOutTimer = 0;
    auto& vg = screen().videoGroup;
    if (film()) {
        removeById(vg, kFilmId);
        removeById(vg, kSkipId);
    }
    g_recap.returnTimer = after(kAfterFilmRemovalMs, [] { returnToStartUp(); });
}

}  // namespace screenview

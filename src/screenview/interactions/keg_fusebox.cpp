// Handlers of the gasoline keg (20) and the broken fuse box (27), which together turn the torch into a
// burning one: the oil spill of the emptied keg, soaking the torch, the box's lid, placing and taking
// back the torch, and the switch whose spark lights a soaked torch.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/mine_hall_boxes.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kKegSmell{{"By the smell of it, this barrel is full of gasoline.",
                      "À en juger par l'odeur, ce baril est plein d'essence.",
                      "Судя по запаху, эта бочка полна бензина.",
                      "Dem Geruch nach ist dieses Fass voller Benzin.",
                      "闻这味道，这桶里装满了汽油。",
                      "Por el olor, este barril está lleno de gasolina.",
                      "Pelo cheiro, este barril está cheio de gasolina.",
                      "Dall'odore, questo barile è pieno di benzina.",
                      "においからすると、この樽はガソリンでいっぱいだ。"},
                     3600};

// As in the other lines, a language is picked by place in the list, so a new string must go in at
// the same place in each line.
const Line kValveBroken{{"The valve doesn't work.",
                         "La vanne ne fonctionne pas.",
                         "Вентиль не работает.",
                         "Das Ventil funktioniert nicht.",
                         "这个阀门坏了。",
                         "La válvula no funciona.",
                         "A válvula não funciona.",
                         "La valvola non funziona.",
                         "このバルブは動かない。"},
                        3200};

// Said for the stick without cloth. scene20Oil tests for "stick_item.png" on its own, so that this
// item does not end in the general lines about the gasoline.
const Line kStickNeedsCloth{{"The stick needs to be wrapped in some cloth before I soak it in gasoline.",
                             "Il faut envelopper le bâton dans du tissu avant de le tremper dans l'essence.",
                             "Палку нужно обмотать тканью, прежде чем макать её в бензин.",
                             "Der Stock muss erst mit Stoff umwickelt werden, bevor ich ihn in Benzin tränke.",
                             "得先用布把木棍缠起来，再把它浸到汽油里。",
                             "Tengo que envolver el palo en tela antes de empaparlo en gasolina.",
                             "Preciso enrolar o pau num pano antes de encharcá-lo de gasolina.",
                             "Devo avvolgere il bastone in un panno prima di imbeverlo di benzina.",
                             "ガソリンに浸す前に、棒に布を巻かないと。"},
                            3900};

// Chosen over the next line when torchSoaked holds, thus from the soaking on, through the box and
// the fire.
const Line kNoMoreGasoline{{"I don't need any more gasoline for now.",
                            "Je n'ai plus besoin d'essence pour l'instant.",
                            "Пока что бензин мне больше не нужен.",
                            "Ich brauche vorerst kein Benzin mehr.",
                            "暂时不需要更多汽油了。",
                            "Por ahora no necesito más gasolina.",
                            "Não preciso de mais gasolina por enquanto.",
                            "Per ora non mi serve altra benzina.",
                            "今はもうガソリンは必要ない。"},
                           3200};

const Line kAllTheGasoline{{"That's all the gasoline from the barrel.",
                            "C'est toute l'essence du baril.",
                            "Это весь бензин из бочки.",
                            "Das ist das ganze Benzin aus dem Fass.",
                            "这就是桶里所有的汽油了。",
                            "Esa es toda la gasolina del barril.",
                            "Essa é toda a gasolina do barril.",
                            "Questa è tutta la benzina del barile.",
                            "樽のガソリンはこれで全部だ。"},
                           3200};

const Line kTorchDoused{{"The torch is now doused with gasoline.",
                         "La torche est maintenant imbibée d'essence.",
                         "Теперь факел пропитан бензином.",
                         "Die Fackel ist jetzt mit Benzin getränkt.",
                         "火把现在浸满了汽油。",
                         "La antorcha ya está empapada en gasolina.",
                         "A tocha agora está encharcada de gasolina.",
                         "Ora la torcia è imbevuta di benzina.",
                         "たいまつにガソリンが染み込んだ。"},
                        3200};

// The only line here that goes through refuseOrSay instead of animateMainLabel, as the closed box
// can be tried with a wrong item.
const Line kBoxNeedsTool{{"I need a tool to open this electric box.",
                          "Il me faut un outil pour ouvrir ce boîtier électrique.",
                          "Чтобы открыть этот электрощиток, нужен инструмент.",
                          "Ich brauche ein Werkzeug, um diesen Schaltkasten zu öffnen.",
                          "我需要工具才能打开这个电箱。",
                          "Necesito una herramienta para abrir esta caja eléctrica.",
                          "Preciso de uma ferramenta para abrir esta caixa elétrica.",
                          "Mi serve un attrezzo per aprire questa scatola elettrica.",
                          "この配電箱を開けるには道具が必要だ。"},
                         3000};

const Line kBoxBroken{{"The box looks badly broken. Fixing it won't be easy.",
                       "Le boîtier a l'air très abîmé. Le réparer ne sera pas facile.",
                       "Щиток сильно повреждён. Починить его будет непросто.",
                       "Der Kasten sieht schwer beschädigt aus. Ihn zu reparieren wird nicht leicht.",
                       "这个电箱坏得很厉害，修好它可不容易。",
                       "La caja parece muy dañada. Arreglarla no será fácil.",
                       "A caixa parece muito danificada. Consertá-la não vai ser fácil.",
                       "La scatola sembra messa male. Ripararla non sarà facile.",
                       "箱はひどく壊れている。直すのは簡単じゃなさそうだ。"},
                      3400};

const Line kBandageWontCatch{{"The bandage alone isn't flammable enough to catch the spark.",
                              "Le bandage seul n'est pas assez inflammable pour prendre l'étincelle.",
                              "Один бинт недостаточно горюч, чтобы загореться от искры.",
                              "Der Verband allein brennt nicht gut genug, um vom Funken Feuer zu fangen.",
                              "光靠绷带不够易燃，火花点不着它。",
                              "La venda sola no es lo bastante inflamable para prender con la chispa.",
                              "Só a atadura não é inflamável o bastante para pegar a faísca.",
                              "La benda da sola non è abbastanza infiammabile da prendere la scintilla.",
                              "包帯だけでは燃えにくくて、火花では火がつかない。"},
                             3500};
// clang-format on

constexpr double kSpillMs = 3400;
// Starts only when the spill has finished, so the jet is gone 3400 + 700 = 4100 ms after the
// start.
constexpr double kColumnFadeMs = 700;
// Counted from the drop on the oil. The torch has already been exchanged by then; just the line
// waits.
constexpr double kSoakedLineDelayMs = 1000;

// Must stay below kSwitchHeldMs: while the switch is held the screen is busy, and that keeps the
// torch in the box until it has caught fire.
constexpr double kIgniteDelayMs = 400;
// Counted from the ignition, so the loop starts 400 + 100 = 500 ms after the press. That has to be
// earlier than the release at 1500 ms. A torch taken back before the loop began would cancel
// nothing, and the fire would then be heard without a torch.
constexpr double kFireLoopDelayMs = 100;
// How long one press keeps both screen().busy and "switch_down" set.
constexpr double kSwitchHeldMs = 1500;
constexpr double kSparkOnlyLineDelayMs = 2500;
constexpr double kFlameLow = 0.65, kFlameHigh = 0.9;

// The values of "stick" once the torch has been soaked.
bool torchSoaked() {
    // A torch that is bare, in the hand ("torch") or in the box ("placed"), does not count. For
    // "placed" all four comparisons fail and scene20Oil says that this was all the gasoline.
    const std::string stick = state("stick");
    return stick == "torchgas" || stick == "placed_gas" || stick == "placed_lit" || stick == "lit";
}

// Lays a torch in the open box, below the spark sprite.
void placeTorch(const char* file, const char* id, const char* stickValue) {
    const auto g = locationGroup(27);
    sounds().playSound("place_wood");
    // Bare, soaked and burning torch all use the constraints boxes27::torch, so one picture can
    // replace another without the torch seeming to move.
    attachImgViewFromConstraints(file, boxes27::torch, g, id);
    // The picture just attached would otherwise cover the sparks, so the sprite is lifted again
    // after each new picture.
    if (auto spark = objectById(g, "scene27_spark_anim")) spark->toFront();
    setState("stick", stickValue);
    inventory().removeItem();
}

void startSparks(const engine::GroupRef& g) {
    if (auto spark = g->fields.object<engine::Sprite>("scene27_spark_anim")) {
        // Back to the first frame, so that a press during a running burst starts the sparks afresh
        // instead of carrying on from the middle.
        spark->setFrame(1);
        spark->play();
    }
}

void scene20AnimateOilColumn(const engine::GroupRef& g) {
    auto column = objectById(g, "scene20_oilcolumn");
    if (!column) return;
    // The callback holds the group weakly: it neither keeps the location alive for the length of
    // the fade nor touches it once it is gone. The lock below is the test for that.
    std::weak_ptr<engine::Group> group = g;
    g->fields.set<engine::TweenId>(
        "timer2", transition(column, tweenTo(kColumnFadeMs, {{engine::Prop::Alpha, 0}}, [group] {
                                 if (auto in = group.lock()) removeById(in, "scene20_oilcolumn");
                             })));
}

}  // namespace

// ---- location 20 -------------------------------------------------------------------------------

bool scene20Keg(const engine::TapEvent*) {
    animateMainLabel(kKegSmell);
    return true;
}

// The keg's panel: its first puzzle while locked, its second once open.
bool scene20Puzzle(const engine::TapEvent*) {
    // Read once, so both comparisons see the same value. A keg that is neither "locked" nor "open"
    // leads nowhere, but the tap is still used up.
    const std::string keg = state("keg");
    if (keg == "locked") {
        nav::goTo(20, 21);
    } else if (keg == "open") {
        nav::goTo(20, 22);
    }
    return true;
}

bool scene20Valve(const engine::TapEvent*) {
    animateMainLabel(kValveBroken);
    return true;
}

// The spilt gasoline soaks the torch; other items get a line, never a refusal.
bool scene20Oil(const engine::TapEvent*) {
    // Names of items in use carry ".png", while those given to takeItemNoLabel do not. The soaked
    // torch goes in as "torchgas_item" and is asked for at 27 as "torchgas_item.png".
    if (usingItem("torch_item.png")) {
        sounds().playSound("PickUpFromDirt");
        inventory().removeItem();
        // Taken without a label because scene20OilLabelAfter brings the line a second later.
        takeItemNoLabel("stick", "torchgas", "torchgas_item");
        after(kSoakedLineDelayMs, scene20OilLabelAfter);
    } else if (usingItem("stick_item.png")) {
        animateMainLabel(kStickNeedsCloth);
    } else {
        animateMainLabel(torchSoaked() ? kNoMoreGasoline : kAllTheGasoline);
    }
    return true;
}

void scene20OilLabelAfter() { animateMainLabel(kTorchDoused); }

// The first look at the emptied keg: the spill spreads, then the jet from the valve dies away. The
// teardown cancels both tweens through `timer` and `timer2`.
void scene20AnimateOilSpill() {
    const auto g = locationGroup(20);
    auto spill = objectById(g, "scene20_oilspill");
    // Without the spill's picture there is nothing to animate, and the jet is left alone too,
    // since its fade is started only from the end of the spill's tween.
    if (!spill) return;
    std::weak_ptr<engine::Group> group = g;
    g->fields.set<engine::TweenId>("timer",
                                   transition(spill, tweenTo(kSpillMs, {{engine::Prop::Alpha, 1}}, [group] {
                                                  if (auto in = group.lock()) scene20AnimateOilColumn(in);
                                              })));
}

// ---- location 27 -------------------------------------------------------------------------------

// The screwdriver opens the box; the bare or the soaked torch is then laid in it.
bool scene27Lid(const engine::TapEvent*) {
    const auto g = locationGroup(27);
    if (stateIs("fusebox", "closed")) {
        if (usingItem("screwdriver_item.png")) {
            sounds().playSound("PickUpFromMetal");
            inventory().removeItem();
            // The open picture comes in before the closed one is removed, so the box is on screen
            // throughout. It needs the spark lifted above it for the same reason as a newly laid
            // torch.
            attachImageToGroup(g, "scene27.png");
            if (auto spark = objectById(g, "scene27_spark_anim")) spark->toFront();
            removeById(g, "scene27_closed");
            setState("fusebox", "open");
        } else {
            refuseOrSay(kBoxNeedsTool);
        }
        // Ends the call whether or not the box was opened, so an item is never tried as a torch in
        // the call that found the box closed.
        return true;
    }
    if (usingItem("torch_item.png")) {
        placeTorch("scene27_torch.png", "scene27_torch", "placed");
    } else if (usingItem("torchgas_item.png")) {
        placeTorch("scene27_torchgas.png", "scene27_torchgas", "placed_gas");
    } else {
        animateMainLabel(kBoxBroken);
    }
    return true;
}

// Takes back the torch laid in the box, in the form it now has; with none there (or while the switch
// is held) the tap goes on to the box.
bool scene27Base(const engine::TapEvent*) {
    // Busy is what scene27Switch sets for the length of a press. Without this test a soaked torch
    // could be taken in the 400 ms before it lights, and scene27IgniteTorch would then put a
    // burning one into an empty box.
    if (stateIs("fusebox", "closed") || screen().busy) return false;
    const std::string stick = state("stick");
    if (stick == "placed") {
        takeBack(27, "PickUpBook", {"scene27_torch"}, "stick", "torch", "torch_item");
        return true;
    }
    if (stick == "placed_gas") {
        takeBack(27, "PickUpBook", {"scene27_torchgas"}, "stick", "torchgas", "torchgas_item");
        return true;
    }
    if (stick == "placed_lit") {
        const auto g = locationGroup(27);
        sounds().playSound("PickUpBook");
        // Stops the loop that scene27IgniteTorch started. This and the fire sprite are why the
        // burning torch has its own steps here in place of takeBack.
        sounds().cancelLoopSound();
        if (auto fire = g->fields.object<engine::Sprite>("scene27_fire_anim")) {
            fire->pause();
            fire->removeSelf();
        }
        // Removing the sprite from the screen does not clear the field that refers to it, so it is
        // erased too. Otherwise a later lookup by this name could still find the removed sprite.
        g->fields.erase("scene27_fire_anim");
        takeItemNoLabel("stick", "lit", "torchlit_item");
        removePictures(27, {"scene27_torchlit", "scene27_lit"});
        return true;
    }
    return false;
}

// The switch: sparks in the open box on every press; a press while it is up holds it down for
// 1500 ms (busy), and lights a soaked torch 400 ms in. What happens is decided by the state at the tap.
bool scene27Switch(const engine::TapEvent*) {
    const auto g = locationGroup(27);
    // Tested before anything else, because startSparks and the field lookup below use the group
    // without a check of their own.
    if (!g) return false;
    const bool open = stateIs("fusebox", "open");
    if (open) {
        markFirstVisit("fuseboxsparkseen");
        startSparks(g);
    }
    // The flag lives in the group's fields, so a group that has not seen a press has none: get
    // gives null, which counts as up. The sparks above have already been started by now, but
    // sound, timers and busy are not set a second time.
    if (const bool* down = g->fields.get<bool>("switch_down"); down && *down) return true;

    screen().busy = true;
    sounds().playSound("MetalLevel1");
    // The muffled sound is for the closed box, where no sparks are shown; the lever itself moves
    // in either case.
    sounds().playSound(open ? "SparksLong" : "SparksLongDampened");
    const std::string stick = state("stick");
    // Any other value, for instance "torch" while the player still carries it, starts neither
    // timer: the press then gives just the lever and its sounds.
    if (stick == "placed_gas") {
        afterInLocation(27, kIgniteDelayMs, [](const engine::GroupRef&) { scene27IgniteTorch(); });
    } else if (stick == "placed") {
        after(kSparkOnlyLineDelayMs, scene27SparkOnlyLabel);
    }
    g->fields.set("switch_down", true);
    attachImgViewFromConstraints("scene27_switch.png", boxes27::switchLever, g, "scene27_switch");
    // Set on every press that gets this far, to match the busy and "switch_down" set above.
    afterInLocation(27, kSwitchHeldMs, [](const engine::GroupRef&) { scene27SwitchReset(); });
    return false;
}

void scene27IgniteTorch() {
    const auto g = locationGroup(27);
    if (!g) return;
    after(kFireLoopDelayMs, [] { sounds().playLoopSound("FIre_Loop"); });
    // The soaked picture has to go, as the burning one takes the same place under another id.
    // scene27Base later removes "scene27_torchlit" and "scene27_lit" by these names.
    removeById(g, "scene27_torchgas");
    attachImgViewFromConstraints("scene27_torchlit.png", boxes27::torch, g, "scene27_torchlit");
    attachImgViewFromConstraints("scene27_lit.png", boxes27::lit, g, "scene27_lit");
    loadScene27FireAnim();
    // The field is read only after loadScene27FireAnim has run. If it holds no sprite, the torch
    // still burns, only without the moving flame.
    if (auto fire = g->fields.object<engine::Sprite>("scene27_fire_anim")) fire->play();
    // Needs the glow picture attached above, which it finds by its id.
    flickerLightsFlame(g, "scene27_lit", kFlameLow, kFlameHigh);
    // From here on scene27Base gives back the burning torch, and a further press of the switch no
    // longer matches "placed_gas", so the torch is not lit twice.
    setState("stick", "placed_lit");
}

void scene27SwitchReset() {
    const auto g = locationGroup(27);
    // Cleared before the group is tested, so that the screen is freed even when location 27 has no
    // group any more. Moving it below the test would leave the busy flag set in that case.
    screen().busy = false;
    sounds().playSound("MetalLevel2");
    if (!g) return;
    // The flag and the lever's picture go together: with the flag down and the picture left, the
    // next press would attach a second lever over the first.
    g->fields.set("switch_down", false);
    removeById(g, "scene27_switch");
}

void scene27SparkOnlyLabel() { animateMainLabel(kBandageWontCatch); }

}  // namespace screenview

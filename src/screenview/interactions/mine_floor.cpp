// Handlers of the mine floor below the scaffold: the "Storage 1" sign (16), the ladder and its motor
// (19), the ladder lever and the pickaxe (23), the padlock and the old key behind the trap door (24).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/mine_hall_boxes.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kSignFirstStorage{{"\"Storage 1\". So this is the first storage area.",
                              "« Entrepôt 1 ». C'est donc la première zone de stockage.",
                              "«Склад 1». Значит, это первое складское помещение.",
                              "„Lager 1“. Das ist also der erste Lagerbereich.",
                              "“一号仓库”。看来这是第一个储藏区。",
                              "«Almacén 1». Así que esta es la primera zona de almacenaje.",
                              "\"Depósito 1\". Então esta é a primeira área de armazenamento.",
                              "\"Magazzino 1\". Quindi questa è la prima area di deposito.",
                              "「倉庫1」。ここは一つ目の保管場所か。"},
                             2800};

// Shown by scene19Motor on each tap, whatever the state of the ladder. The second value, 3800, is
// the display time in milliseconds.
const Line kLadderMotor{{"A small motor is connected to the ladder. There must be a way to turn it on.",
                         "Un petit moteur est relié à l'échelle. Il doit y avoir un moyen de le mettre en marche.",
                         "К лестнице подключён небольшой мотор. Должен быть способ его включить.",
                         "An der Leiter hängt ein kleiner Motor. Irgendwie muss man ihn einschalten können.",
                         "梯子上连着一个小马达。一定有办法让它启动。",
                         "Hay un pequeño motor conectado a la escalera. Tiene que haber una forma de encenderlo.",
                         "Há um pequeno motor ligado à escada. Deve haver um jeito de ligá-lo.",
                         "C'è un piccolo motore collegato alla scala. Ci dev'essere un modo per accenderlo.",
                         "はしごに小さなモーターがつながっている。動かす方法があるはずだ。"},
                        3800};

// Reply of scene19Ladder for as long as "ladder" holds anything but "down".
const Line kLadderUp{{"The ladder has to be lowered before I can go up there.",
                      "Il faut abaisser l'échelle avant de pouvoir monter là-haut.",
                      "Сначала нужно опустить лестницу, чтобы подняться туда.",
                      "Die Leiter muss erst heruntergelassen werden, bevor ich da hinauf kann.",
                      "得先把梯子放下来，才能爬上去。",
                      "Hay que bajar la escalera antes de poder subir ahí.",
                      "A escada precisa ser baixada antes que eu possa subir lá.",
                      "Devo abbassare la scala prima di poter salire lassù.",
                      "上に行くには、まずはしごを下ろさないと。"},
                     3800};

// Goes through refuseOrSay, so it appears for a tap made without an item; a tap with the wrong
// item gets the bad-usage label instead.
const Line kLeverMissing{{"Something is missing here.",
                          "Il manque quelque chose ici.",
                          "Здесь чего-то не хватает.",
                          "Hier fehlt etwas.",
                          "这里少了点什么。",
                          "Aquí falta algo.",
                          "Está faltando alguma coisa aqui.",
                          "Qui manca qualcosa.",
                          "ここに何かが足りない。"},
                         2800};

// Reached only through the pointer in kPickaxe: pickUp hands its text and its 3000 ms to takeItem,
// so no handler here shows it directly.
const Line kPickaxeTaken{{"I picked up an old mining pickaxe.",
                          "J'ai ramassé une vieille pioche de mineur.",
                          "Я подобрал старую шахтёрскую кирку.",
                          "Ich habe eine alte Spitzhacke aufgehoben.",
                          "我捡起了一把旧矿镐。",
                          "He cogido un viejo pico de minero.",
                          "Peguei uma velha picareta de mineiro.",
                          "Ho raccolto un vecchio piccone da minatore.",
                          "古い採掘用のつるはしを手に入れた。"},
                         3000};

// Must be defined before kPadlock, which stores its address.
const Line kPadlockTaken{{"This padlock might come in useful.",
                          "Ce cadenas pourrait servir.",
                          "Этот замок может пригодиться.",
                          "Dieses Vorhängeschloss könnte noch nützlich sein.",
                          "这把挂锁也许用得上。",
                          "Este candado podría resultar útil.",
                          "Este cadeado pode ser útil.",
                          "Questo lucchetto potrebbe tornare utile.",
                          "この南京錠は役に立つかもしれない。"},
                         3000};

// Pointed to by kOldKey. At namespace scope it outlives every call of pickUp that follows the
// pointer.
const Line kKeyTaken{{"I picked up a key.",
                      "J'ai ramassé une clé.",
                      "Я подобрал ключ.",
                      "Ich habe einen Schlüssel aufgehoben.",
                      "我捡到了一把钥匙。",
                      "He cogido una llave.",
                      "Peguei uma chave.",
                      "Ho raccolto una chiave.",
                      "鍵を手に入れた。"},
                     3000};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kPickaxe{23, "pickaxe", "no", "Object_Metal_Pickup_1", {"scene23_pickaxe"}, "yes", &kPickaxeTaken,
                      "pickaxe_item"};
// The values are positional: location, state key, value needed for the pick-up, sound, pictures to
// remove, value once taken, line, item. The needed value is "unlocked" here, not "no" as for the
// other two, so a tap does nothing until "woodpadlock" has reached that state.
const PickUp kPadlock{24, "woodpadlock", "unlocked", "PickUpFromDirt", {"scene24_padlock"}, "yes",
                      &kPadlockTaken, "padlock_item"};
// Needs "oldkey" to be "no", and passes "yes" to takeItem as the new value. The item is named
// without ".png", unlike the image name that usingItem compares.
const PickUp kOldKey{24, "oldkey", "no", "PickUpKeys", {"scene24_key"}, "yes", &kKeyTaken, "oldkey_item"};
// clang-format on

constexpr double kServoDelayMs = 300;

}  // namespace

// Says its line on every tap and returns false, so the tap is not reported as used; no state is
// read or changed.
bool scene16Sign(const engine::TapEvent*) {
    animateMainLabel(kSignFirstStorage);
    return false;
}

// Only talks about the motor. The ladder itself is lowered by scene23Lever, which sets "ladder" to
// "down".
bool scene19Motor(const engine::TapEvent*) {
    animateMainLabel(kLadderMotor);
    return true;
}

// The lowered ladder leads up the scaffold to 51.
bool scene19Ladder(const engine::TapEvent*) {
    // "ladder" becomes "down" in scene23Lever, at another location, so the saved state is the only
    // link between the two handlers.
    if (stateIs("ladder", "down")) {
        nav::goTo(19, 51, "MedalLadder");
        return true;
    }
    // Any value other than "down" ends here, including one that was never set to something this
    // handler knows.
    animateMainLabel(kLadderUp);
    return true;
}

// The lever goes into its empty socket; a tap then pulls it, which lowers the ladder at 19.
bool scene23Lever(const engine::TapEvent*) {
    // The local copy fixes the value this tap acts on, so the setState calls below cannot change
    // which branch runs. The states move one way: "no" or "yes", then "up", then "down".
    const std::string lever = state("lever");
    // Both values mean that the socket is still empty, so they share one branch. Having "yes" here
    // does not fit the lever by itself: the player must still use the item on the socket.
    if (lever == "no" || lever == "yes") {
        // The match is on the full image name, extension included; "ladderlever_item" alone would
        // not be accepted.
        if (usingItem("ladderlever_item.png")) {
            sounds().playSound("PlaceMedium");
            attachImgViewFromConstraints("scene23_leverup.png", boxes23::lever, locationGroup(23),
                                         "scene23_leverup");
            // The item leaves the inventory in the same tap that sets "up". From then on the first
            // branch is closed, so the lever cannot be asked for or placed a second time.
            inventory().removeItem();
            setState("lever", "up");
            // Placing ends the tap. Lowering the ladder takes another one, which finds "up".
            return false;
        }
        // Reached only after usingItem has said no, so an item in use at this point is the wrong
        // one and refuseOrSay can refuse it.
        refuseOrSay(kLeverMissing);
        return false;
    }
    // A lever already "down" matches neither branch: the tap changes nothing, and the ladder
    // cannot be raised again from here.
    if (lever == "up") {
        sounds().playSound("SwitchOff");
        // The motor sound follows the switch click by 300 ms. Plain after is enough, because the
        // callback touches no group or picture and can run even if the player has left location
        // 23.
        after(kServoDelayMs, scene23PlayServoSound);
        // Both states are set at once, without waiting for the delayed sound, so the ladder at 19
        // can be climbed as soon as this tap is handled.
        setState("lever", "down");
        setState("ladder", "down");
        // The two lever pictures have different ids and share the box boxes23::lever, so the
        // raised one has to be removed explicitly or both would be on screen.
        removePictures(23, {"scene23_leverup"});
        attachImgViewFromConstraints("scene23_leverdown.png", boxes23::lever, locationGroup(23),
                                     "scene23_leverdown");
    }
    return false;
}

// A free function without parameters, so that it can be handed to after as the callback.
void scene23PlayServoSound() { sounds().playSound("Servo1"); }

// pickUp does the checking and returns false when "pickaxe" is no longer "no", so a late tap has
// no effect.
bool scene23Pickaxe(const engine::TapEvent*) { return pickUp(kPickaxe); }

// The result is false while the padlock is not "unlocked", and true only for the tap that takes
// it.
bool scene24Padlock(const engine::TapEvent*) { return pickUp(kPadlock); }

// The key's condition is its own state alone; this handler does not look at "woodpadlock".
bool scene24Key(const engine::TapEvent*) { return pickUp(kOldKey); }

}  // namespace screenview

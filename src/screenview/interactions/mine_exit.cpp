// Handlers of the last mine locations (56 to 64): the etched gear, the gas passage that the gas mask
// opens, the chained cart that rolls off the crowbar once the chain is cut, the TNT and fuse laid at the
// concrete wall of 61 and lit from behind cover at 60, with the burn and the explosion, and the
// filled-in hole of 64 that two pickaxe blows open on the gas mask.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/mine_side_boxes.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kEtchedGear{{"Someone etched markings into this large gear. Perhaps it's some kind of code.",
                        "Quelqu'un a gravé des marques sur ce grand engrenage. C'est peut-être une sorte de code.",
                        "Кто-то нацарапал на этой большой шестерне отметки. Может, это какой-то код.",
                        "Jemand hat Zeichen in dieses große Zahnrad geritzt. Vielleicht ist es eine Art Code.",
                        "有人在这个大齿轮上刻了记号。也许是某种密码。",
                        "Alguien grabó marcas en este gran engranaje. Quizá sea algún tipo de código.",
                        "Alguém gravou marcas nesta grande engrenagem. Talvez seja algum tipo de código.",
                        "Qualcuno ha inciso dei segni su questo grande ingranaggio. Forse è una specie di codice.",
                        "誰かがこの大きな歯車に印を刻んでいる。何かの暗号かもしれない。"},
                       3500};

// Said until the gas mask is taken; after that scene57Gas leads on instead.
const Line kNoxiousGas{{"Noxious gas fills the passage ahead, but it hasn't spread past this point.",
                        "Un gaz toxique remplit le passage devant, mais il ne s'est pas répandu au-delà d'ici.",
                        "Проход впереди заполнен ядовитым газом, но дальше этого места он не распространился.",
                        "Giftiges Gas füllt den Gang vor mir, aber es hat sich nicht über diese Stelle hinaus ausgebreitet.",
                        "前方的通道充满了毒气，不过还没有扩散到这里。",
                        "Un gas nocivo llena el pasaje de delante, pero no se ha extendido más allá de este punto.",
                        "Um gás tóxico enche a passagem à frente, mas não se espalhou para além deste ponto.",
                        "Un gas nocivo riempie il passaggio davanti, ma non si è diffuso oltre questo punto.",
                        "この先の通路は有毒ガスで満ちているが、ここまでは広がっていない。"},
                       3800};

// Belongs to the cart while it is chained: scene59MineCart stops saying it as soon as chain leaves
// no.
const Line kOldCart{{"This place must be old if mine carts still carried the ore.",
                     "Cet endroit doit être ancien si des wagonnets transportaient encore le minerai.",
                     "Это место, должно быть, старое, раз руду ещё возили вагонетками.",
                     "Dieser Ort muss alt sein, wenn noch Grubenwagen das Erz transportierten.",
                     "还用矿车运矿石，这地方一定很老了。",
                     "Este lugar debe de ser antiguo si las vagonetas aún transportaban el mineral.",
                     "Este lugar deve ser antigo, se o minério ainda era levado em vagonetes.",
                     "Questo posto dev'essere vecchio, se il minerale viaggiava ancora sui carrelli.",
                     "まだトロッコで鉱石を運んでいたなら、ここはかなり古い場所に違いない。"},
                    3500};

const Line kChainsHold{{"Chains hold the cart in place.",
                        "Des chaînes maintiennent le wagonnet en place.",
                        "Вагонетку удерживают цепи.",
                        "Ketten halten den Wagen an seinem Platz.",
                        "铁链把矿车固定住了。",
                        "Unas cadenas sujetan la vagoneta en su sitio.",
                        "Correntes prendem o vagonete no lugar.",
                        "Delle catene tengono fermo il carrello.",
                        "鎖でトロッコが固定されている。"},
                       3800};

const Line kTakeChain{{"This old chain could come in handy later.",
                       "Cette vieille chaîne pourrait servir plus tard.",
                       "Эта старая цепь может потом пригодиться.",
                       "Diese alte Kette könnte später nützlich sein.",
                       "这条旧铁链以后可能派得上用场。",
                       "Esta vieja cadena podría venir bien más tarde.",
                       "Esta corrente velha pode vir a ser útil mais tarde.",
                       "Questa vecchia catena potrebbe tornare utile più tardi.",
                       "この古い鎖は後で役に立つかもしれない。"},
                      3600};

// There is no PickUp record for the crowbar. scene59Crowbar hands the text and the 3000 ms to
// takeItem itself, because it also has to put a new cart picture in place of the old one.
const Line kTakeCrowbar{{"I picked up a crowbar.",
                         "J'ai ramassé un pied-de-biche.",
                         "Я подобрал лом.",
                         "Ich habe ein Brecheisen aufgehoben.",
                         "我捡起了一根撬棍。",
                         "He cogido una palanca.",
                         "Peguei um pé de cabra.",
                         "Ho raccolto un piede di porco.",
                         "バールを拾った。"},
                        3000};

const Line kInnerMineSign{{"The sign reads: \"Inner Mine\".",
                           "Le panneau indique : « Mine intérieure ».",
                           "На табличке написано: «Внутренняя шахта».",
                           "Auf dem Schild steht: „Innere Mine“.",
                           "牌子上写着：“内矿区”。",
                           "El letrero dice: «Mina interior».",
                           "A placa diz: \"Mina interior\".",
                           "Il cartello dice: «Miniera interna».",
                           "看板には「内部坑道」と書かれている。"},
                          3800};

// Answers the explosive in both forms, with and without its fuse. The item is not used up, so it
// is still there for the wall of 61.
const Line kTntNoUseHere{{"The TNT would be no use here. The whole passage has collapsed.",
                          "Le TNT ne servirait à rien ici. Tout le passage s'est effondré.",
                          "Тротил здесь не поможет. Весь проход обрушился.",
                          "Das TNT würde hier nichts nützen. Der ganze Gang ist eingestürzt.",
                          "炸药在这里没用，整条通道都塌了。",
                          "El TNT no serviría de nada aquí. Todo el pasaje se ha derrumbado.",
                          "O TNT não serviria de nada aqui. A passagem inteira desabou.",
                          "Il TNT qui non servirebbe a nulla. L'intero passaggio è crollato.",
                          "ここではTNTは役に立たない。通路全体が崩れている。"},
                         3200};

const Line kCollapseTooSerious{{"The collapse is too serious to get past.",
                                "L'éboulement est trop important pour passer.",
                                "Завал слишком серьёзный, чтобы пройти.",
                                "Der Einsturz ist zu schwer, um daran vorbeizukommen.",
                                "塌方太严重了，过不去。",
                                "El derrumbe es demasiado grave para pasar.",
                                "O desabamento é sério demais para passar.",
                                "Il crollo è troppo grave per passare.",
                                "崩落がひどすぎて通れない。"},
                               3200};

// Also the fallback when the lit torch is in use but the fuse sprite is absent from the group.
const Line kFuseNeedsIgniting{{"The fuse now only needs igniting.",
                               "Il ne reste plus qu'à allumer la mèche.",
                               "Теперь фитиль осталось только поджечь.",
                               "Die Zündschnur muss jetzt nur noch angezündet werden.",
                               "现在只需要点燃引信了。",
                               "Ahora solo hay que encender la mecha.",
                               "Agora só falta acender o rastilho.",
                               "Ora la miccia va solo accesa.",
                               "あとは導火線に火をつけるだけだ。"},
                              3200};

const Line kCarnage{{"The TNT hit hard. Lucky the shaft walls didn't come down.",
                     "Le TNT a frappé fort. Heureusement que les parois du puits ne se sont pas effondrées.",
                     "Тротил ударил сильно. Повезло, что стены шахты не обрушились.",
                     "Das TNT hat ordentlich eingeschlagen. Zum Glück sind die Schachtwände nicht eingestürzt.",
                     "炸药威力真大。幸好矿井的墙没有塌下来。",
                     "El TNT pegó fuerte. Menos mal que las paredes del pozo no se vinieron abajo.",
                     "O TNT bateu forte. Sorte que as paredes do poço não desabaram.",
                     "Il TNT ha colpito forte. Per fortuna le pareti del pozzo non sono crollate.",
                     "TNTの威力はすごかった。坑道の壁が崩れなくて幸いだった。"},
                    3900};

const Line kDaysWithPickaxe{{"It would take days to get through this with the pickaxe.",
                             "Il faudrait des jours pour percer ça avec la pioche.",
                             "Чтобы пробиться здесь киркой, понадобятся дни.",
                             "Mit der Spitzhacke würde es Tage dauern, hier durchzukommen.",
                             "用镐头要好几天才能凿穿这里。",
                             "Tardaría días en atravesar esto con el pico.",
                             "Levaria dias a atravessar isto com a picareta.",
                             "Ci vorrebbero giorni per passare con il piccone.",
                             "つるはしでこれを突破するには何日もかかるだろう。"},
                            3800};

// Shared by two branches of scene61Wall: the lit torch gets this line whether or not the TNT
// already has its fuse.
const Line kNotRightBeside{{"I can't set off the explosives while standing right beside them.",
                            "Je ne peux pas faire exploser les explosifs en restant juste à côté.",
                            "Нельзя подрывать взрывчатку, стоя прямо рядом с ней.",
                            "Ich kann den Sprengstoff nicht zünden, während ich direkt daneben stehe.",
                            "我不能站在炸药旁边引爆它。",
                            "No puedo hacer estallar los explosivos estando justo a su lado.",
                            "Não posso detonar os explosivos estando mesmo ao lado deles.",
                            "Non posso far esplodere l'esplosivo standoci proprio accanto.",
                            "すぐ横に立ったまま爆薬を爆発させるわけにはいかない。"},
                           3800};

// Said at the wall once the fuse is in place, when the next step is the lit torch at 60.
const Line kGetBehindCover{{"Now to get behind cover and light the fuse.",
                            "Maintenant, il faut se mettre à l'abri et allumer la mèche.",
                            "Теперь нужно укрыться и поджечь фитиль.",
                            "Jetzt in Deckung gehen und die Zündschnur anzünden.",
                            "现在得找个掩护，再点燃引信。",
                            "Ahora a ponerse a cubierto y encender la mecha.",
                            "Agora é abrigar-me e acender o rastilho.",
                            "Ora mettersi al riparo e accendere la miccia.",
                            "あとは物陰に隠れて導火線に火をつけよう。"},
                           3800};

// The counterpart of kGetBehindCover for TNT that lies at the wall without a fuse.
const Line kFromBehindCover{{"I must find a way to set the explosives off from behind cover.",
                             "Je dois trouver un moyen de faire exploser les explosifs à l'abri.",
                             "Нужно придумать, как подорвать взрывчатку из укрытия.",
                             "Ich muss einen Weg finden, den Sprengstoff aus der Deckung zu zünden.",
                             "我得想办法在掩护后面引爆炸药。",
                             "Tengo que encontrar la forma de detonar los explosivos a cubierto.",
                             "Tenho de arranjar maneira de detonar os explosivos a partir de um abrigo.",
                             "Devo trovare il modo di far esplodere l'esplosivo stando al riparo.",
                             "物陰から爆薬を爆発させる方法を見つけないと。"},
                            3800};

const Line kNobodyThrough{{"Whoever built this wall wants nobody to get through.",
                           "Celui qui a construit ce mur ne veut laisser passer personne.",
                           "Тот, кто построил эту стену, не хочет, чтобы кто-то прошёл.",
                           "Wer auch immer diese Mauer gebaut hat, will niemanden durchlassen.",
                           "不管是谁砌了这堵墙，都不想让任何人过去。",
                           "Quien construyó este muro no quiere que nadie pase.",
                           "Quem construiu este muro não quer que ninguém passe.",
                           "Chiunque abbia costruito questo muro non vuole far passare nessuno.",
                           "この壁を造った者は、誰も通したくないようだ。"},
                          3800};

const Line kMiningSupplies{{"Rusty wheels and old mining supplies from a past age of industry.",
                            "Des roues rouillées et du vieux matériel minier d'une époque industrielle révolue.",
                            "Ржавые колёса и старое горное снаряжение из былой промышленной эпохи.",
                            "Rostige Räder und alte Bergbauausrüstung aus einem vergangenen Industriezeitalter.",
                            "生锈的轮子和旧采矿用品，来自过去的工业时代。",
                            "Ruedas oxidadas y viejo material minero de una época industrial pasada.",
                            "Rodas enferrujadas e material mineiro antigo de uma era industrial passada.",
                            "Ruote arrugginite e vecchia attrezzatura mineraria di un'epoca industriale passata.",
                            "錆びた車輪と、過ぎ去った産業時代の古い採掘用品だ。"},
                           3500};

const Line kNewerPipes{{"These pipes are newer than the rest of the mine.",
                        "Ces tuyaux sont plus récents que le reste de la mine.",
                        "Эти трубы новее, чем всё остальное в шахте.",
                        "Diese Rohre sind neuer als der Rest der Mine.",
                        "这些管道比矿井的其他部分要新。",
                        "Estas tuberías son más nuevas que el resto de la mina.",
                        "Estes canos são mais recentes do que o resto da mina.",
                        "Questi tubi sono più recenti del resto della miniera.",
                        "このパイプは鉱山のほかの部分より新しい。"},
                       3400};

const Line kMoreEquipment{{"More mining equipment.",
                           "Encore du matériel minier.",
                           "Ещё горное оборудование.",
                           "Noch mehr Bergbauausrüstung.",
                           "又是采矿设备。",
                           "Más equipo minero.",
                           "Mais equipamento mineiro.",
                           "Altra attrezzatura mineraria.",
                           "また採掘用の道具だ。"},
                          3000};

const Line kFilledHole{{"Someone seems to have filled in a hole that was here.",
                        "On dirait que quelqu'un a rebouché un trou qui se trouvait ici.",
                        "Похоже, кто-то засыпал яму, которая здесь была.",
                        "Jemand scheint ein Loch zugeschüttet zu haben, das hier war.",
                        "好像有人把这里原来的一个洞填上了。",
                        "Parece que alguien tapó un agujero que había aquí.",
                        "Parece que alguém tapou um buraco que havia aqui.",
                        "Sembra che qualcuno abbia riempito un buco che c'era qui.",
                        "誰かがここにあった穴を埋めたようだ。"},
                       3800};

// Said at wallhole 2, so the count in the text must agree with scene64Hole: one blow has been
// struck and one is left.
const Line kOneMoreHit{{"One more hard hit with the pickaxe should do it.",
                        "Encore un bon coup de pioche devrait suffire.",
                        "Ещё один сильный удар киркой должен помочь.",
                        "Noch ein kräftiger Schlag mit der Spitzhacke sollte reichen.",
                        "再用镐头狠狠砸一下应该就行了。",
                        "Otro golpe fuerte con el pico debería bastar.",
                        "Mais uma pancada forte com a picareta deve bastar.",
                        "Un altro bel colpo di piccone dovrebbe bastare.",
                        "つるはしでもう一発強く叩けば開きそうだ。"},
                       3800};

const Line kTakeGasMask{{"An old gas mask.",
                         "Un vieux masque à gaz.",
                         "Старый противогаз.",
                         "Eine alte Gasmaske.",
                         "一个旧防毒面具。",
                         "Una vieja máscara de gas.",
                         "Uma máscara de gás velha.",
                         "Una vecchia maschera antigas.",
                         "古いガスマスクだ。"},
                        3000};
// clang-format on

// The cart rolling away: all 16 frames once, in the box of the moved cart that replaces it.
constexpr SheetSprite kCartSprite{"scene59_imgsheet_sheet.png", 405, 349, 16, 900, 1, "chain_img_seq"};

// Used twice in a row. Counted from the end of the fuse animation, the explosion sprite is built
// at 1000 ms and played at 2000 ms.
constexpr double kExplosionStepMs = 1000;  // from the fuse's end to the build, and on to the blast

// True for either way of laying the charge: "placed" is TNT laid bare, "placed_combine" is TNT
// laid with its fuse already joined. It turns false again at "exploded", which is what stops the
// fuse from being lit twice.
bool tntPlaced() {
    const std::string tnt = state("tnt");
    return tnt == "placed" || tnt == "placed_combine";
}

// The TNT at the wall of 61: its picture, its sound, the keys, the item used up.
void layAtWall(const char* file, const char* id, std::initializer_list<std::pair<const char*, const char*>> keys) {
    // The box is the same for bare and fused TNT, so the later swap of pictures in scene61Wall
    // does not move the charge. The id must be the one that swap removes.
    attachImgViewFromConstraints(file, boxes61::tnt, locationGroup(61), id);
    sounds().playSound("PlaceMedium");
    // Callers pass one pair for bare TNT and two for the fused kind, which has to set fuse as well
    // as tnt.
    for (const auto& [key, value] : keys) setState(key, value);
    // Takes away the item in use without naming it, so a caller must have checked with usingItem
    // that it is the explosive.
    inventory().removeItem();
}

// A pickaxe blow on the hole of 64: the next background in place of the last.
void breakHole(const char* file, const char* id) {
    sounds().playSound("MetalHit");
    sounds().playSound("PickaxeHit");
    // Only adds the new background. The caller removes the previous one afterwards, so the hole is
    // not left without a picture between the two, and the caller also moves wallhole on.
    attachImageToGroupID(locationGroup(64), file, id);
}

}  // namespace

// ---- locations 56 and 57 -----------------------------------------------------------------------

bool scene56Wheel(const engine::TapEvent*) { return look(kEtchedGear, false); }

// The gas passage; with the mask taken, a tap or a drop of any item puts it on and goes in.
bool scene57Gas(const engine::TapEvent*) {
    // Compares with no and not with yes, so any other value of gasmask opens the way. The pick-up
    // in scene64Hole is what changes it.
    if (stateIs("gasmask", "no")) return look(kNoxiousGas, false);
    return nav::goTo(57, 244, "PutOnMask");
}

// ---- location 59 -------------------------------------------------------------------------------

bool scene59MineCart(const engine::TapEvent*) {
    // Past this state the cart has rolled off its old place, so the tap is passed on.
    if (!stateIs("chain", "no")) return false;
    return look(kOldCart);
}

// The bolt cutters cut the chain and the cart rolls off; the cut chain is then taken, even while the
// cart still rolls.
bool scene59Chain(const engine::TapEvent*) {
    // The chain goes from no to cut to yes. It is read once at the top, so a tap that cuts the
    // chain can't also take it; that needs a second tap.
    const std::string chain = state("chain");
    if (chain == "no") {
        // The one branch that keeps the tap by returning true. A wrong item or a bare tap leaves
        // the chain at no, so the player can try again.
        if (usingItem("boltcutters_item.png")) {
            sounds().playSound("CutChainShort");
            sounds().playSound("MineCartSound");
            const auto g = locationGroup(59);
            removeById(g, "scene59_chain");
            setState("chain", "cut");
            // This id is the one kChain lists below, which ties the cut chain's picture to its
            // pick-up.
            attachImgViewFromConstraints("scene59_chaincut.png", boxes59::chain, g, "scene59_chain_cut");
            // Must be set before the animation starts. If the sheet can't be attached,
            // scene59AnimateMineCart calls the listener at once and that clears the flag; setting
            // it afterwards would leave the screen busy with nothing left to clear it.
            screen().busy = true;
            scene59AnimateMineCart();
            // The bolt cutters are spent on the cut, so they can be used here once.
            inventory().removeItem();
            return true;
        }
        refuseOrSay(kChainsHold);
    } else if (chain == "cut") {
        // A static local is built the first time the cut chain is tapped and then kept for later
        // taps. It requires cut, the value written above, and ends at yes.
        static const PickUp kChain{59, "chain", "cut", "PickUpChain", {"scene59_chain_cut"}, "yes", &kTakeChain,
                                   "chain_item"};
        // Does not look at the busy flag, which is still set while the cart rolls. The chain's
        // picture is separate from the cart's, so taking it does not disturb the animation.
        pickUp(kChain);
    }
    return false;
}

// Replaces the standing cart with the rolling sprite. Both outcomes, sprite or no sprite, end in
// scene59SpriteListener, which puts the moved cart in place and clears the busy flag.
void scene59AnimateMineCart() {
    const auto g = locationGroup(59);
    removeById(g, "scene59_minecart");
    // The sprite gets the box of the moved cart, so its last frame and the still picture that
    // follows share the same place.
    if (auto cart = attachSheetSprite(g, kCartSprite, boxes59::moved)) {
        // Attached before play, so that no event of the animation is missed.
        cart->onSprite([](const engine::SpriteEvent& e) { scene59SpriteListener(e); });
        cart->play();
    } else {
        // The same Ended event that a finished animation sends, made by hand, so the clean-up
        // exists in one place only.
        scene59SpriteListener({engine::SpriteEvent::Phase::Ended});  // no sheet: the cart is there at once
    }
}

void scene59SpriteListener(const engine::SpriteEvent& e) {
    // Earlier phases are passed over; acting on them would show the moved cart while the sprite is
    // still rolling.
    if (e.phase != engine::SpriteEvent::Phase::Ended) return;
    const auto g = locationGroup(59);
    if (!g) return;
    removeById(g, "scene59_minecart");
    // Uses the id from kCartSprite itself, so renaming it there can't leave a finished sprite on
    // the screen.
    removeById(g, kCartSprite.id);
    // The id scene59_moved is what scene59Crowbar later removes, so the crowbar can be swapped out
    // only after this step.
    attachImgViewFromConstraints("scene59_moved.png", boxes59::moved, g, "scene59_moved");
    screen().busy = false;
}

bool scene59Crowbar(const engine::TapEvent*) {
    // If the crowbar could be taken during the roll, the listener would afterwards add
    // scene59_moved, the picture that still shows the crowbar. Returning true also keeps the tap
    // from anything beneath.
    if (screen().busy) return true;  // not while the cart rolls
    // Two conditions: the chain must have been cut, whether or not it was picked up since, and the
    // crowbar must not be taken yet. Otherwise the tap is passed on.
    if (stateIs("chain", "no") || !stateIs("crowbar", "no")) return false;
    sounds().playSound("PickUpFromMetal");
    const auto g = locationGroup(59);
    removeById(g, "scene59_moved");
    // The cart itself stays, so its picture is exchanged for one without the crowbar in the same
    // box.
    attachImgViewFromConstraints("scene59_moved_nocrowbar.png", boxes59::moved, g, "scene59_no_crowbar");
    takeItem("crowbar", "yes", kTakeCrowbar.text, "crowbar_item", kTakeCrowbar.ms);
    return true;
}

// ---- location 60 -------------------------------------------------------------------------------

bool scene60Sign(const engine::TapEvent*) { return look(kInnerMineSign, false); }

bool scene60Collapse(const engine::TapEvent*) {
    // Both item pictures are checked because TNT can be carried bare or already joined to its
    // fuse.
    const bool tnt = usingItem("tntfuse_item.png") || usingItem("tnt_item.png");
    return look(tnt ? kTntNoUseHere : kCollapseTooSerious, false);
}

// The lit torch sets the laid fuse burning; the torch stays in the bar. The rest of the sequence runs
// from the sprites' listeners.
bool scene60Fuse(const engine::TapEvent*) {
    // Needs both keys. Fuse alone is not enough, because it stays placed after the blast while tnt
    // moves on to exploded; tntPlaced then fails and the tap is passed on.
    if (!stateIs("fuse", "placed") || !tntPlaced()) return false;
    const auto g = locationGroup(60);
    // The lookup accepts a missing group and gives null, which leads to the spoken line below
    // instead of a lighting that could not play.
    auto fuse = g ? g->fields.object<engine::Sprite>("scene60_fuse_anim") : nullptr;
    if (usingItem("torchlit_item.png") && fuse) {
        fuse->play();
        // Stays set through the whole sequence: the fuse, two waits of 1000 ms and the blast.
        // scene60ExplosionListener clears it at the end.
        screen().busy = true;
        // Written when the fuse is lit and not when the blast is over, so the way through at 61
        // depends on the lighting alone. It also makes a second lighting impossible.
        setState("tnt", "exploded");
    } else {
        animateMainLabel(kFuseNeedsIgniting);
    }
    return true;
}

// First link of the chain that scene60Fuse starts. The sound belongs to Began; Ended removes the
// burnt fuse and starts the first of the two waits.
void scene60FuseListener(const engine::SpriteEvent& e) {
    if (e.phase == engine::SpriteEvent::Phase::Began) {
        sounds().playSound("ExplosiveFuse");
        return;
    }
    if (e.phase != engine::SpriteEvent::Phase::Ended) return;
    const auto g = locationGroup(60);
    if (!g) return;
    removeById(g, "scene60_fuse_anim");
    // The callback ignores the group it is handed, because scene60PreloadExplosionAnim looks it up
    // again by number.
    afterInLocation(60, kExplosionStepMs, [](const engine::GroupRef&) { scene60PreloadExplosionAnim(); });
}

// Builds the explosion a full step before it is played, so the work of loading falls in the pause
// and not at the moment of the blast.
void scene60PreloadExplosionAnim() {
    if (!locationGroup(60)) return;
    loadScene60Explosion();
    // The second wait of 1000 ms. It starts after the load call returns, so the sprite is asked
    // for only when that call is done.
    afterInLocation(60, kExplosionStepMs, [](const engine::GroupRef&) { scene60PlayExplosionAnimation(); });
}

// Reads the sprite from the group's fields at the last moment and does not rely on the build
// having worked.
void scene60PlayExplosionAnimation() {
    const auto g = locationGroup(60);
    auto explosion = g ? g->fields.object<engine::Sprite>("scene60_explosion_anim") : nullptr;
    if (explosion) {
        explosion->play();
    } else {
        // Sends Ended without a Began, so the busy flag is cleared but the explosion sound is not
        // played.
        scene60ExplosionListener({engine::SpriteEvent::Phase::Ended});  // no sheet: the blast is over
    }
}

// Last link of the chain. Began gives the sound; Ended removes the sprite and hands control back
// to the player.
void scene60ExplosionListener(const engine::SpriteEvent& e) {
    if (e.phase == engine::SpriteEvent::Phase::Began) {
        sounds().playSound("Explosion");
        return;
    }
    if (e.phase != engine::SpriteEvent::Phase::Ended) return;
    const auto g = locationGroup(60);
    if (!g) return;
    removeById(g, "scene60_explosion_anim");
    // Ends the busy time that began in scene60Fuse.
    screen().busy = false;
}

// ---- locations 61 to 63 ------------------------------------------------------------------------

bool scene61Carnage(const engine::TapEvent*) { return look(kCarnage); }

// The wall: the first rule that holds applies. Whatever lies there, the lit torch never fires it here.
bool scene61Wall(const engine::TapEvent*) {
    // Has to be the first test: once tnt is exploded the wall is open, and no item in use may hide
    // the way through behind another answer.
    if (stateIs("tnt", "exploded")) {
        scene61to62();
    } else if (usingItem("pickaxe_item.png")) {
        animateMainLabel(kDaysWithPickaxe);
    } else if (tntPlaced()) {
        // Reached in two ways: TNT laid first and the fuse added later, or both laid together.
        // Nothing more can be placed here, so this branch only speaks and leaves the states alone.
        if (stateIs("fuse", "placed")) {
            animateMainLabel(usingItem("torchlit_item.png") ? kNotRightBeside : kGetBehindCover);
        } else if (usingItem("fuse_item.png")) {
            sounds().playSound("place_wood");
            const auto g = locationGroup(61);
            removeById(g, "scene61_tnt");
            attachImgViewFromConstraints("scene61_tntfuse.png", boxes61::tnt, g, "scene61_tnt_fuse");
            // Only fuse changes; tnt stays at placed, which tntPlaced accepts. Together they
            // satisfy the check in scene60Fuse.
            setState("fuse", "placed");
            inventory().removeItem();
        } else {
            animateMainLabel(usingItem("torchlit_item.png") ? kNotRightBeside : kFromBehindCover);
        }
    } else if (usingItem("tnt_item.png")) {
        // Leaves fuse untouched, so the next tap at the wall lands in the branch that waits for
        // the fuse.
        layAtWall("scene61_tnt.png", "scene61_tnt", {{"tnt", "placed"}});
    } else if (usingItem("tntfuse_item.png")) {
        // Does in one step what bare TNT and a separate fuse do in two. It uses the same picture
        // and id as the swap above, so both routes look alike afterwards.
        layAtWall("scene61_tntfuse.png", "scene61_tnt_fuse", {{"fuse", "placed"}, {"tnt", "placed_combine"}});
    } else {
        refuseOrSay(kNobodyThrough);
    }
    // The wall answers in every case, so the tap ends here whichever rule applied.
    return true;
}

bool scene62MiningSupplies(const engine::TapEvent*) { return look(kMiningSupplies, false); }
bool scene63Pipes(const engine::TapEvent*) { return look(kNewerPipes); }
bool scene63Minecart(const engine::TapEvent*) { return look(kMoreEquipment); }

// ---- location 64 -------------------------------------------------------------------------------

// Two pickaxe blows open the hole (the second uses the pickaxe up); then the gas mask is taken.
bool scene64Hole(const engine::TapEvent*) {
    // wallhole counts the stages: 1 is filled in, 2 is half open, and any other value is treated
    // as open. Reading it once means a tap strikes one blow at most, even though the state changes
    // on the way.
    const std::string hole = state("wallhole");
    if (hole == "1") {
        if (!usingItem("pickaxe_item.png")) return look(kFilledHole, false);
        breakHole("scene64_var2.png", "scene64_var2");
        // The pickaxe is not removed here, because the second blow still needs it.
        setState("wallhole", "2");
        // The old background goes only after breakHole has added the new one.
        removePictures(64, {"scene64_var1"});
    } else if (hole == "2") {
        if (!usingItem("pickaxe_item.png")) return look(kOneMoreHit, false);
        breakHole("scene64_var3.png", "scene64_var3");
        // Placed after the new background is attached and under the id that kGasMask lists, so the
        // mask is there to be taken from the next tap on.
        attachImgViewFromConstraints("scene64_gasmask.png", boxes64::gasMask, locationGroup(64), "scene64_gasmask");
        setState("wallhole", "3");
        removePictures(64, {"scene64_var2"});
        // The pickaxe is spent on the second blow. Removing it at the first would leave the hole
        // stuck at stage 2.
        inventory().removeItem();
    } else {
        // Moves gasmask from no to yes, which is what opens the passage in scene57Gas.
        static const PickUp kGasMask{64, "gasmask", "no", "pick_up_fabric", {"scene64_gasmask"}, "yes",
                                     &kTakeGasMask, "gasmask_item"};
        // The result is dropped, so a tap on the empty hole after the mask is gone simply passes
        // on.
        pickUp(kGasMask);
    }
    return false;
}

}  // namespace screenview

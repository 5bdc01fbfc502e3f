// Progress hints of act 1_3: the sewers, from the large reservoir through the side tunnels, the barred
// box, the arrow door and its valve, the supply room's ladder, the lever and sliding door and the
// second valve, across the reservoir on the floating boxes. First match decides.
#include "screenview/hints/hints.hpp"
#include "screenview/hints/lines.hpp"

namespace screenview::hints {

namespace {

// Unlike the lines below, this one brings no texts of its own: it takes the set
// lines::kExploreFurther and pairs it with its own number. Entry 1 says it while cisternseen is
// unseen, ahead of every other test, so the lines that speak of the large reservoir are held back
// until that flag is set.
const Line kExploreTheSewers{lines::kExploreFurther, 4000};

// clang-format off
const Line kRightOfReservoir{{"There's a tunnel to the right of the large reservoir I haven't explored.",
                              "Il y a un tunnel à droite du grand réservoir que je n'ai pas exploré.",
                              "Справа от большого резервуара есть туннель, где я ещё не был.",
                              "Rechts vom großen Becken ist ein Tunnel, den ich noch nicht erkundet habe.",
                              "大蓄水池右边有条隧道我还没去过。",
                              "Hay un túnel a la derecha del gran depósito que no he explorado.",
                              "Há um túnel à direita do grande reservatório que ainda não explorei.",
                              "A destra del grande serbatoio c'è un tunnel che non ho esplorato.",
                              "大きな貯水槽の右に、まだ調べていないトンネルがある。"},
                             4100};

// Entry 3 says this while sewer_barpzl is "closed". It stands before the hammer and book entries
// because both of their lines speak of the box as already opened. With the bars still "closed" and
// hammer at "no", entry 3 matches first and the hammer is not given away.
const Line kBarredBox{{"There's a box behind bars. Its bar lock must open somehow.",
                       "Il y a une boîte derrière des barreaux. Leur verrou doit bien s'ouvrir.",
                       "За решёткой стоит ящик. Замок решётки как-то должен открываться.",
                       "Hinter Gittern steht eine Kiste. Das Gitterschloss muss sich irgendwie öffnen lassen.",
                       "栏杆后面有个箱子，栏杆锁总有办法打开。",
                       "Hay una caja tras unos barrotes. Su cerradura tiene que abrirse de algún modo.",
                       "Há uma caixa atrás das grades. A trava das grades deve abrir de algum jeito.",
                       "C'è una cassa dietro le sbarre. La loro serratura deve aprirsi in qualche modo.",
                       "格子の向こうに箱がある。格子の錠はどうにかして開くはずだ。"},
                      4500};

const Line kHammer{{"There was a hammer in the box I freed.",
                    "Il y avait un marteau dans la boîte que j'ai libérée.",
                    "В освобождённом ящике был молоток.",
                    "In der befreiten Kiste lag ein Hammer.",
                    "我弄出来的箱子里有把锤子。",
                    "Había un martillo en la caja que liberé.",
                    "Havia um martelo na caixa que liberei.",
                    "Nella cassa che ho liberato c'era un martello.",
                    "取り出した箱にハンマーがあった。"},
                   4500};

// Entry 5 tests the flag textbookseen rather than an item's value, so the hint goes away once the
// flag is set. Until then it holds back everything from entry 6 down: with the hammer taken,
// sewer_arrowdoor open and the book unseen, the player still gets this line. "That box too" leans
// on the hammer line, so the two entries belong in this order.
const Line kTextbook{{"There was a book in that box too. It might be worth reading.",
                      "Il y avait aussi un livre dans cette boîte. Il vaut peut-être la peine d'être lu.",
                      "В том ящике была ещё и книга. Может, её стоит почитать.",
                      "In der Kiste lag auch ein Buch. Es könnte sich lohnen, es zu lesen.",
                      "那个箱子里还有本书，也许值得一读。",
                      "También había un libro en esa caja. Quizá merezca la pena leerlo.",
                      "Também havia um livro naquela caixa. Talvez valha a pena lê-lo.",
                      "In quella cassa c'era anche un libro. Forse vale la pena leggerlo.",
                      "あの箱には本もあった。読んでおく価値がありそうだ。"},
                     4500};

// Counterpart of kRightOfReservoir, but with the door numbers running against the order of the
// hints: the right tunnel goes with sewerdoor2seen in entry 2, the left one with sewerdoor1seen
// here in entry 6. Swapping the flags would send the player to the wrong side. The bars, hammer
// and book come in between, so the left tunnel is suggested after they are dealt with.
const Line kLeftOfReservoir{{"There's a tunnel to the left of the large reservoir I haven't explored.",
                             "Il y a un tunnel à gauche du grand réservoir que je n'ai pas exploré.",
                             "Слева от большого резервуара есть туннель, где я ещё не был.",
                             "Links vom großen Becken ist ein Tunnel, den ich noch nicht erkundet habe.",
                             "大蓄水池左边有条隧道我还没去过。",
                             "Hay un túnel a la izquierda del gran depósito que no he explorado.",
                             "Há um túnel à esquerda do grande reservatório que ainda não explorei.",
                             "A sinistra del grande serbatoio c'è un tunnel che non ho esplorato.",
                             "大きな貯水槽の左に、まだ調べていないトンネルがある。"},
                            4500};

// The text speaks of "that door" as something already met, so entry 7 follows the check of
// sewerdoor1seen. It names the etched arrows but not how they open the door, and it repeats for as
// long as sewer_arrowdoor is "closed".
const Line kArrowDoor{{"That door with the etched arrows must open somehow.",
                       "Cette porte aux flèches gravées doit bien s'ouvrir.",
                       "Дверь с выгравированными стрелками как-то должна открываться.",
                       "Die Tür mit den eingeritzten Pfeilen muss sich irgendwie öffnen lassen.",
                       "那扇刻着箭头的门总有办法打开。",
                       "Esa puerta con flechas grabadas tiene que abrirse de algún modo.",
                       "Aquela porta com setas gravadas deve abrir de algum jeito.",
                       "Quella porta con le frecce incise deve aprirsi in qualche modo.",
                       "矢印が刻まれたあの扉はどうにかして開くはずだ。"},
                      4500};

// Entry 8 can assume an open arrow door, since entry 7 catches the "closed" state first. It tests
// sewer_valve1 for "off"; the second valve has its own variable and its own line, kSecondValve,
// because the two stand behind different doors.
const Line kFirstValve{{"There's a valve behind the arrow door. I should turn it.",
                        "Il y a une vanne derrière la porte aux flèches. Je devrais la tourner.",
                        "За дверью со стрелками есть вентиль. Надо его повернуть.",
                        "Hinter der Pfeiltür ist ein Ventil. Ich sollte es aufdrehen.",
                        "箭头门后面有个阀门，我该转一转。",
                        "Hay una válvula tras la puerta de las flechas. Debería girarla.",
                        "Há uma válvula atrás da porta das setas. Devia girá-la.",
                        "Dietro la porta con le frecce c'è una valvola. Dovrei girarla.",
                        "矢印の扉の奥にバルブがある。回してみよう。"},
                       4500};

// "That valve" is the one behind the arrow door, so this follows kFirstValve. If sewer_valve1 is
// "off" and chisel is "no" at the same time, entry 8 wins and the player is told to turn the
// valve; the chisel comes up after that.
const Line kChisel{{"There was a chisel near that valve.",
                    "Il y avait un burin près de cette vanne.",
                    "Возле того вентиля лежало зубило.",
                    "Bei dem Ventil lag ein Meißel.",
                    "那个阀门旁边有把凿子。",
                    "Había un cincel cerca de esa válvula.",
                    "Havia um cinzel perto daquela válvula.",
                    "Vicino a quella valvola c'era uno scalpello.",
                    "あのバルブの近くにのみがあった。"},
                   4500};

// The text promises both tools, and the order of the chain makes that hold: entry 4 has ruled out
// hammer at "no" and entry 9 has ruled out chisel at "no" before entry 10 looks at
// sewer_supplydoor. Moved above either of them, this line could tell a player to use a tool still
// to be found.
const Line kBreakPadlock{{"With the hammer and the chisel I could break that padlock.",
                          "Avec le marteau et le burin, je pourrais briser ce cadenas.",
                          "Молотком и зубилом можно сбить тот замок.",
                          "Mit Hammer und Meißel könnte ich das Vorhängeschloss aufbrechen.",
                          "用锤子和凿子可以砸开那把挂锁。",
                          "Con el martillo y el cincel podría romper ese candado.",
                          "Com o martelo e o cinzel eu poderia quebrar aquele cadeado.",
                          "Con il martello e lo scalpello potrei rompere quel lucchetto.",
                          "ハンマーとのみであの南京錠を壊せそうだ。"},
                         4500};

// Entry 11 matches sewer_ladder at "no", after entry 10 has ruled out a "closed" supply door. The
// same variable is tested again in entry 12 for "yes", so its value splits the rest of the chain
// three ways: "no" gives this line, "yes" gives the lever lines, and any other value goes on to
// entry 13.
const Line kSupplyLadder{{"There was a ladder in the room behind the padlocked door.",
                          "Il y avait une échelle dans la pièce derrière la porte au cadenas.",
                          "В комнате за дверью с замком была лестница.",
                          "Im Raum hinter der Tür mit dem Vorhängeschloss stand eine Leiter.",
                          "挂锁门后的房间里有架梯子。",
                          "Había una escalera en la sala tras la puerta del candado.",
                          "Havia uma escada na sala atrás da porta do cadeado.",
                          "Nella stanza dietro la porta col lucchetto c'era una scala.",
                          "南京錠の扉の奥の部屋にはしごがあった。"},
                         4500};

// Entry 12 has no line of its own and leaves the choice to its two children. With sewer_ladder at
// "yes" and sewer_tried_lever at "no", 12a picks this line, so the player finds out what the lever
// does before the ladder is suggested for it.
const Line kTryLever{{"There's a lever in the left tunnel. I should try pulling it.",
                      "Il y a un levier dans le tunnel de gauche. Je devrais essayer de le tirer.",
                      "В левом туннеле есть рычаг. Стоит попробовать его потянуть.",
                      "Im linken Tunnel ist ein Hebel. Ich sollte daran ziehen.",
                      "左边隧道里有根拉杆，我该试着拉一下。",
                      "Hay una palanca en el túnel izquierdo. Debería probar a tirar de ella.",
                      "Há uma alavanca no túnel da esquerda. Devia tentar puxá-la.",
                      "Nel tunnel di sinistra c'è una leva. Dovrei provare a tirarla.",
                      "左のトンネルにレバーがある。引いてみよう。"},
                     4500};

// Child 12b is the "otherwise" of entry 12: the ladder is at "yes" and sewer_tried_lever is
// something other than "no". Because it accepts whatever 12a rejects, a ladder at "yes" is fully
// handled inside entry 12, and the sliding door, second valve and reservoir lines wait until
// sewer_ladder takes another value.
const Line kPropLever{{"The lever drops back down. The ladder could prop it up.",
                       "Le levier retombe. L'échelle pourrait le caler.",
                       "Рычаг падает обратно. Его можно подпереть лестницей.",
                       "Der Hebel fällt wieder herunter. Die Leiter könnte ihn abstützen.",
                       "拉杆会掉回去，可以用梯子把它撑住。",
                       "La palanca vuelve a caer. La escalera podría sujetarla.",
                       "A alavanca volta a cair. A escada pode escorá-la.",
                       "La leva ricade. La scala potrebbe tenerla su.",
                       "レバーが戻ってしまう。はしごで支えられそうだ。"},
                      4500};

// Entry 13 tests just sewer_slidedoor for "closed". That the ladder is in place comes from the
// entries above, which have used up both "no" and "yes" for sewer_ladder. A change to the values
// of that variable therefore has to be checked against this text as well.
const Line kRaiseLeverAgain{{"With the ladder in place, I should raise the lever again.",
                             "Avec l'échelle en place, je devrais relever le levier.",
                             "Лестница на месте. Теперь надо снова поднять рычаг.",
                             "Mit der Leiter an ihrem Platz sollte ich den Hebel noch einmal hochziehen.",
                             "梯子放好了，我该再把拉杆拉起来。",
                             "Con la escalera colocada, debería volver a subir la palanca.",
                             "Com a escada no lugar, devia levantar a alavanca de novo.",
                             "Con la scala al suo posto, dovrei alzare di nuovo la leva.",
                             "はしごを置いたので、もう一度レバーを上げよう。"},
                            4500};

// Said by entry 14 while sewer_valve2 is "off". Entry 13 has already caught a "closed" sliding
// door, so the valve can be reached when this line comes up.
const Line kSecondValve{{"There's a valve behind the sliding door. I should turn it.",
                         "Il y a une vanne derrière la porte coulissante. Je devrais la tourner.",
                         "За раздвижной дверью есть вентиль. Надо его повернуть.",
                         "Hinter der Schiebetür ist ein Ventil. Ich sollte es aufdrehen.",
                         "推拉门后面有个阀门，我该转一转。",
                         "Hay una válvula tras la puerta corredera. Debería girarla.",
                         "Há uma válvula atrás da porta de correr. Devia girá-la.",
                         "Dietro la porta scorrevole c'è una valvola. Dovrei girarla.",
                         "引き戸の奥にバルブがある。回してみよう。"},
                        4500};

// By entry 15 neither valve is "off", as entries 8 and 14 would have matched otherwise. The line
// hints at a change without naming it, and stays until floatingboxesseen is set; the boxes
// themselves are mentioned in the next line.
const Line kBackToReservoir{{"Something must have changed at the reservoir. I should go back and look.",
                             "Quelque chose a dû changer au réservoir. Je devrais aller voir.",
                             "В резервуаре что-то должно было измениться. Надо вернуться и посмотреть.",
                             "Am Becken hat sich bestimmt etwas verändert. Ich sollte nachsehen.",
                             "蓄水池那边一定有了变化，我该回去看看。",
                             "Algo debe de haber cambiado en el depósito. Debería volver a mirar.",
                             "Algo deve ter mudado no reservatório. Devia voltar para ver.",
                             "Dev'essere cambiato qualcosa al serbatoio. Dovrei tornare a vedere.",
                             "貯水槽で何か変わったはずだ。戻って見てみよう。"},
                            4500};

// Last resort of the chain. Entry 16 is an "otherwise", so there is a line to say even when none
// of the fifteen tests before it holds. A new entry has to go above it, since one placed after it
// would not be reached.
const Line kFloatingBoxes{{"I can cross the reservoir on the floating boxes now.",
                           "Je peux traverser le réservoir sur les caisses flottantes maintenant.",
                           "Теперь можно перебраться через резервуар по плавающим ящикам.",
                           "Jetzt kann ich über die schwimmenden Kisten das Becken überqueren.",
                           "现在我可以踩着漂浮的箱子穿过蓄水池了。",
                           "Ahora puedo cruzar el depósito sobre las cajas flotantes.",
                           "Agora posso atravessar o reservatório pelas caixas flutuantes.",
                           "Ora posso attraversare il serbatoio sulle casse galleggianti.",
                           "浮かんだ箱を伝って貯水槽を渡れる。"},
                          4500};
// clang-format on

Chain act1_3Chain() {
    // clang-format off
    return {
        {"1",  unseen("cisternseen"), say(kExploreTheSewers), {}},
        {"2",  unseen("sewerdoor2seen"), say(kRightOfReservoir), {}},
        {"3",  is("sewer_barpzl", "closed"), say(kBarredBox), {}},
        {"4",  is("hammer", "no"), say(kHammer), {}},
        {"5",  unseen("textbookseen"), say(kTextbook), {}},
        {"6",  unseen("sewerdoor1seen"), say(kLeftOfReservoir), {}},
        {"7",  is("sewer_arrowdoor", "closed"), say(kArrowDoor), {}},
        {"8",  is("sewer_valve1", "off"), say(kFirstValve), {}},
        {"9",  is("chisel", "no"), say(kChisel), {}},
        {"10", is("sewer_supplydoor", "closed"), say(kBreakPadlock), {}},
        {"11", is("sewer_ladder", "no"), say(kSupplyLadder), {}},
        {"12", is("sewer_ladder", "yes"), {}, {
            {"12a", is("sewer_tried_lever", "no"), say(kTryLever), {}},
            {"12b", otherwise, say(kPropLever), {}},
        }},
        {"13", is("sewer_slidedoor", "closed"), say(kRaiseLeverAgain), {}},
        {"14", is("sewer_valve2", "off"), say(kSecondValve), {}},
        {"15", unseen("floatingboxesseen"), say(kBackToReservoir), {}},
        {"16", otherwise, say(kFloatingBoxes), {}},
    };
    // clang-format on
}

}  // namespace

// Hands out the one chain of this act. The function-local static is built from act1_3Chain() on
// the first call, and later calls return a reference to that same const object, so callers can
// keep the reference without owning anything. The language guarantees that simultaneous first
// calls build it once.
const Chain& act1_3Hints() {
    static const Chain chain = act1_3Chain();
    return chain;
}

}  // namespace screenview::hints

// Progress hints of act 1_2: the storage and boiler rooms, the rooms around the domed room, the
// tunnels with their booth, traffic lights, construction site, excavator, bridge and corrugated
// building, down to the sewer plate. First match decides; the chain has no final row, since
// "sewerplate" holds "closed" or "open".
#include "screenview/hints/hints.hpp"
#include "screenview/hints/lines.hpp"

namespace screenview::hints {

namespace {

// The text is borrowed from lines::kExploreFurther, so rewording that shared line rewords this
// hint too. Row 26 gives it while boothseen is unseen. Rows 24 and 25 take every case of
// slidingdoor "closed", so by then the way to the booth is open.
const Line kExploreTowardTheBooth{lines::kExploreFurther, 3900};

// clang-format off
const Line kLookAround{{"I should look around. The storage room might be a good start.",
                        "Je devrais jeter un œil autour. La réserve serait un bon début.",
                        "Надо осмотреться. Можно начать с кладовой.",
                        "Ich sollte mich umsehen. Der Lagerraum wäre ein guter Anfang.",
                        "我该四处看看，储藏室是个不错的起点。",
                        "Debería echar un vistazo. El almacén sería un buen comienzo.",
                        "Devia dar uma olhada. O depósito seria um bom começo.",
                        "Dovrei guardarmi intorno. Il ripostiglio sarebbe un buon inizio.",
                        "辺りを調べよう。まずは倉庫からだ。"},
                       3900};

// A string's position is the only mark of its language: English, French, Russian, German, Chinese,
// Spanish, Portuguese, Italian, Japanese. The tables below keep that order, and two swapped
// entries would still compile. Row 2 gives this line while saw is "no", well ahead of row 16,
// whose text takes the saw for granted.
const Line kSaw{{"There was a saw in the storage room.",
                 "Il y avait une scie dans la réserve.",
                 "В кладовой была пила.",
                 "Im Lagerraum lag eine Säge.",
                 "储藏室里有把锯子。",
                 "Había una sierra en el almacén.",
                 "Havia uma serra no depósito.",
                 "Nel ripostiglio c'era una sega.",
                 "倉庫にのこぎりがあった。"},
                3900};

// One line serves three puzzles. Row 3 joins shelfpuzzle1, shelfpuzzle2 and shelfpuzzle3 with
// "or", so a single "no" is enough: with the first two done and shelfpuzzle3 still "no", the shelf
// counts as locked and this line is given.
const Line kShelfLock{{"The shelf in the storage room is locked. There must be a way to open it.",
                       "L'étagère de la réserve est verrouillée. Il doit y avoir un moyen de l'ouvrir.",
                       "Полка в кладовой заперта. Должен быть способ её открыть.",
                       "Das Regal im Lagerraum ist verschlossen. Es muss einen Weg geben, es zu öffnen.",
                       "储藏室的架子锁着，一定有办法打开。",
                       "La estantería del almacén está cerrada. Tiene que haber una forma de abrirla.",
                       "A prateleira do depósito está trancada. Deve haver um jeito de abri-la.",
                       "Lo scaffale del ripostiglio è chiuso. Dev'esserci un modo per aprirlo.",
                       "倉庫の棚には鍵がかかっている。開ける方法があるはずだ。"},
                      3900};

const Line kWrench{{"There was a wrench on the shelf I opened.",
                    "Il y avait une clé à molette sur l'étagère que j'ai ouverte.",
                    "На открытой полке лежал гаечный ключ.",
                    "Auf dem geöffneten Regal lag ein Schraubenschlüssel.",
                    "我打开的架子上有把扳手。",
                    "Había una llave inglesa en la estantería que abrí.",
                    "Havia uma chave inglesa na prateleira que abri.",
                    "Sullo scaffale che ho aperto c'era una chiave inglese.",
                    "開けた棚にレンチがあった。"},
                   3900};

// The flag behind this line is machineroomseen, though the text speaks only of a room up the
// stairs, so look it up by the flag and not by the wording. Row 5 comes after the wrench, which
// the next hint needs.
const Line kUpTheStairs{{"There's a room up the stairs I haven't been to.",
                         "Il y a une pièce en haut de l'escalier où je ne suis pas allé.",
                         "Наверху лестницы есть комната, где я ещё не был.",
                         "Oben an der Treppe ist ein Raum, in dem ich noch nicht war.",
                         "楼梯上面有个房间我还没去过。",
                         "Hay una sala arriba de las escaleras en la que no he estado.",
                         "Há uma sala no alto da escada onde ainda não estive.",
                         "In cima alle scale c'è una stanza dove non sono ancora stato.",
                         "階段の上にまだ行っていない部屋がある。"},
                        3900};

// Row 6 answers while brokenpipe is "on". The same key is tested again in row 22 against "fixed",
// so the pipe has a stage in between, taken out but not replaced, which passes this row and is
// picked up there. Row 4 has already made sure of the wrench.
const Line kBustedPipe{{"That busted pipe in the boiler room could come out with the wrench.",
                        "La clé à molette pourrait retirer le tuyau cassé de la chaufferie.",
                        "Гаечным ключом можно снять лопнувшую трубу в котельной.",
                        "Mit dem Schraubenschlüssel könnte ich das kaputte Rohr im Kesselraum ausbauen.",
                        "用扳手可以拆下锅炉房里那根坏管子。",
                        "La llave inglesa podría quitar la tubería rota de la sala de calderas.",
                        "A chave inglesa pode tirar o cano estourado da sala das caldeiras.",
                        "Con la chiave inglese potrei togliere il tubo rotto nella sala caldaie.",
                        "レンチでボイラー室の壊れたパイプを外せそうだ。"},
                       3900};

const Line kShinyKey{{"Something shiny was inside the pipe I took out.",
                      "Il y avait quelque chose de brillant dans le tuyau que j'ai retiré.",
                      "В снятой трубе что-то блестело.",
                      "In dem ausgebauten Rohr glänzte etwas.",
                      "拆下的管子里有个亮闪闪的东西。",
                      "Había algo brillante dentro de la tubería que quité.",
                      "Havia algo brilhante dentro do cano que tirei.",
                      "Nel tubo che ho tolto c'era qualcosa di luccicante.",
                      "外したパイプの中に何か光る物があった。"},
                     3900};

// Row 8 looks for drawer "locked". It can name the ornamental key outright because row 7 has
// already caught keyornamental "no", so a player who reads this has found it.
const Line kRedDrawer{{"The ornamental key might fit the red drawer.",
                       "La clé ornementale pourrait ouvrir le tiroir rouge.",
                       "Резной ключ может подойти к красному ящику.",
                       "Der verzierte Schlüssel passt vielleicht in die rote Schublade.",
                       "这把花纹钥匙也许能打开红色抽屉。",
                       "La llave ornamental podría abrir el cajón rojo.",
                       "A chave ornamental pode abrir a gaveta vermelha.",
                       "La chiave decorata potrebbe aprire il cassetto rosso.",
                       "飾りの鍵が赤い引き出しに合うかもしれない。"},
                      3900};

// The drawer is past "locked" here, thanks to row 8. The tape has to be asked for early: row 17
// proposes mending the spotlight's wire with it and does not check the tape itself.
const Line kTape{{"There was some tape inside the red drawer.",
                  "Il y avait du ruban adhésif dans le tiroir rouge.",
                  "В красном ящике была изолента.",
                  "In der roten Schublade lag Klebeband.",
                  "红色抽屉里有卷胶带。",
                  "Había cinta adhesiva dentro del cajón rojo.",
                  "Havia fita adesiva dentro da gaveta vermelha.",
                  "Nel cassetto rosso c'era del nastro adesivo.",
                  "赤い引き出しにテープがあった。"},
                 3900};

// The clue lies inside the red drawer, so this depends on row 8 having passed. Row 9 also goes
// first: with the drawer open, tape "no" and bunkerdoor "closed", the player hears about the tape,
// and about the dials only after taking it.
const Line kDrawerCode{{"The dials in the red drawer might be the code for the blue bunker door.",
                        "Les cadrans du tiroir rouge sont peut-être le code de la porte bleue du bunker.",
                        "Шкалы в красном ящике могут быть кодом от синей двери бункера.",
                        "Die Skalen in der roten Schublade sind vielleicht der Code für die blaue Bunkertür.",
                        "红色抽屉里的刻度盘也许就是蓝色地堡门的密码。",
                        "Los diales del cajón rojo podrían ser el código de la puerta azul del búnker.",
                        "Os mostradores da gaveta vermelha podem ser o código da porta azul do bunker.",
                        "I quadranti del cassetto rosso potrebbero essere il codice della porta blu del bunker.",
                        "赤い引き出しのダイヤルが青い防空壕の扉の暗号かもしれない。"},
                       3900};

// Opening a door and going through it are tracked apart. Row 10 tests the value of bunkerdoor, row
// 11 the flag semicircleseen, so this line covers the moment when the door is open but nobody has
// gone in. Rows 52 and 53 split the gate and the parkade in the same way.
const Line kBeyondBunkerDoor{{"I wonder what lies beyond the blue bunker door.",
                              "Je me demande ce qu'il y a derrière la porte bleue du bunker.",
                              "Интересно, что за синей дверью бункера.",
                              "Ich frage mich, was hinter der blauen Bunkertür liegt.",
                              "不知道蓝色地堡门后面有什么。",
                              "Me pregunto qué hay tras la puerta azul del búnker.",
                              "O que será que há além da porta azul do bunker?",
                              "Chissà cosa c'è oltre la porta blu del bunker.",
                              "青い防空壕の扉の向こうには何があるんだろう。"},
                             3900};

// Row 12 gives this while rag is "no". The rag is not needed until row 19, where the sprayed
// window is wiped, but that row tests only the window, so the rag must be secured somewhere above
// it.
const Line kRag{{"There was a rag hanging on a railing past the bunker door.",
                 "Il y avait un chiffon accroché à une rambarde derrière la porte du bunker.",
                 "За дверью бункера на перилах висела тряпка.",
                 "Hinter der Bunkertür hing ein Lappen an einem Geländer.",
                 "地堡门后面的栏杆上挂着一块抹布。",
                 "Había un trapo colgado en una barandilla tras la puerta del búnker.",
                 "Havia um pano pendurado num corrimão depois da porta do bunker.",
                 "Oltre la porta del bunker c'era uno straccio appeso a una ringhiera.",
                 "防空壕の扉の先の手すりに布切れが掛かっていた。"},
                3900};

// Belongs to semicircleroom1seen in row 13. The similar flag semicircleroom2seen stands for a
// different side room, which has its own line, kLitSideRoom, in row 20; exchanging the two would
// send the player to a room before it is lit.
const Line kRightSideDoor{{"There's a side door on the right past the bunker door.",
                           "Il y a une porte latérale à droite après la porte du bunker.",
                           "За дверью бункера справа есть боковая дверь.",
                           "Hinter der Bunkertür ist rechts eine Seitentür.",
                           "地堡门后右边有扇侧门。",
                           "Hay una puerta lateral a la derecha tras la puerta del búnker.",
                           "Há uma porta lateral à direita depois da porta do bunker.",
                           "Oltre la porta del bunker c'è una porta laterale a destra.",
                           "防空壕の扉の先、右手に脇のドアがある。"},
                          3900};

// The gears have a key each: gear1 here in row 14, gear2 in row 44, gear3 in row 48 and gear4 in
// row 51. All four rows stand above row 52, where the gate controller needs them. "The rooms
// beyond" follows on from the side door of row 13.
const Line kGearOnShelf{{"There was a gear on a shelf in the rooms beyond.",
                         "Il y avait un engrenage sur une étagère dans les pièces au-delà.",
                         "В дальних комнатах на полке лежала шестерёнка.",
                         "In den Räumen dahinter lag ein Zahnrad auf einem Regal.",
                         "里面房间的架子上有个齿轮。",
                         "Había un engranaje en una estantería de las salas del fondo.",
                         "Havia uma engrenagem numa prateleira das salas adiante.",
                         "Nelle stanze più in là c'era un ingranaggio su uno scaffale.",
                         "奥の部屋の棚に歯車があった。"},
                        3900};

// The text says the bottom of the domed room, while row 15 tests semicircledarkroomseen. From here
// down to row 20 the hints deal with the dome, its spotlight and its window, so this visit has to
// come before them.
const Line kDomeBottom{{"I haven't been down to the bottom of the domed room.",
                        "Je ne suis pas descendu au fond de la salle en coupole.",
                        "Я ещё не спускался на дно купольного зала.",
                        "Ich war noch nicht unten im Kuppelraum.",
                        "我还没下到圆顶房间的底部。",
                        "No he bajado al fondo de la sala de la cúpula.",
                        "Ainda não desci ao fundo da sala da cúpula.",
                        "Non sono ancora sceso in fondo alla sala a cupola.",
                        "ドームの部屋の底にはまだ下りていない。"},
                       3900};

// Row 16 compares domegate with "locked", whereas bunkerdoor and slidingdoor use "closed". Each
// key has its own words, and a condition with the wrong one would simply never match. The saw is
// in hand by now, because row 2 catches saw "no".
const Line kSawBeam{{"A beam bars the domed room's door. The saw could cut through it.",
                     "Une poutre bloque la porte de la salle en coupole. La scie pourrait la couper.",
                     "Дверь купольного зала подпирает балка. Её можно перепилить.",
                     "Ein Balken versperrt die Tür des Kuppelraums. Die Säge könnte ihn durchtrennen.",
                     "一根横梁挡住了圆顶房间的门，锯子能把它锯断。",
                     "Una viga bloquea la puerta de la sala de la cúpula. La sierra podría cortarla.",
                     "Uma viga bloqueia a porta da sala da cúpula. A serra pode cortá-la.",
                     "Una trave sbarra la porta della sala a cupola. La sega potrebbe tagliarla.",
                     "梁がドームの部屋の扉をふさいでいる。のこぎりで切れそうだ。"},
                    3900};

// Given while spotlight is "off". Row 17 must stay above row 18, since the line of 18b starts from
// the spotlight being on. The tape it proposes was settled in row 9.
const Line kMendWire{{"The spotlight's wire is cut. The tape could mend it.",
                      "Le câble du projecteur est coupé. Le ruban adhésif pourrait le réparer.",
                      "Провод прожектора перерезан. Его можно замотать изолентой.",
                      "Das Kabel des Scheinwerfers ist durchtrennt. Das Klebeband könnte es flicken.",
                      "探照灯的电线断了，胶带能把它接上。",
                      "El cable del foco está cortado. La cinta podría repararlo.",
                      "O fio do holofote está cortado. A fita pode consertá-lo.",
                      "Il cavo del faro è tagliato. Il nastro potrebbe ripararlo.",
                      "投光器の電線が切れている。テープで直せそうだ。"},
                     3900};

// First of the rows nested under 18, so that a player who holds the bottle is not sent looking for
// it. With domewindow "dirty", cleaningsol "yes" and windexboxseen unseen, both 18a and 18c fit,
// and 18a wins by its place.
const Line kSprayWindow{{"The cleaning solution could clean the dirty window by the spotlight.",
                         "Le produit nettoyant pourrait laver la fenêtre sale près du projecteur.",
                         "Чистящим средством можно отмыть грязное окно у прожектора.",
                         "Mit dem Reinigungsmittel könnte ich das schmutzige Fenster beim Scheinwerfer säubern.",
                         "清洁剂能擦干净探照灯旁边的脏窗户。",
                         "El líquido limpiador podría limpiar la ventana sucia junto al foco.",
                         "O produto de limpeza pode limpar a janela suja perto do holofote.",
                         "Il detergente potrebbe pulire la finestra sporca vicino al faro.",
                         "洗浄液で投光器のそばの汚れた窓をきれいにできそうだ。"},
                        3900};

// "Now the spotlight is on" holds because row 17 has passed. As a child of row 18, this is tried
// only while domewindow is "dirty": after the window has been sprayed, the box with symbols is no
// longer hinted at, even if boxsymbolsseen was never set.
const Line kSymbolBox{{"Now the spotlight is on, there's a box with symbols in the darkened room.",
                       "Avec le projecteur allumé, on voit une boîte à symboles dans la pièce sombre.",
                       "При включённом прожекторе в тёмной комнате видна коробка с символами.",
                       "Jetzt, wo der Scheinwerfer an ist, sieht man im dunklen Raum eine Kiste mit Symbolen.",
                       "探照灯亮了，暗室里有个带符号的箱子。",
                       "Con el foco encendido, hay una caja con símbolos en la sala oscura.",
                       "Com o holofote aceso, há uma caixa com símbolos na sala escura.",
                       "Con il faro acceso, nella stanza buia c'è una scatola con dei simboli.",
                       "投光器が点いて、暗い部屋に記号の付いた箱が見える。"},
                      3900};

// This line only leads to the box. Once windexboxseen is set and windexbox is still "closed", 18d
// takes over and answers with imageHintNoSolve(252) instead of a spoken line. What lies inside is
// left to 18e.
const Line kLadderBox{{"There's a small box down the metal ladder.",
                       "Il y a une petite boîte en bas de l'échelle métallique.",
                       "Внизу металлической лестницы есть маленькая коробка.",
                       "Unten an der Metallleiter steht eine kleine Kiste.",
                       "金属梯子下面有个小箱子。",
                       "Hay una cajita al pie de la escalera metálica.",
                       "Há uma caixinha lá embaixo da escada de metal.",
                       "In fondo alla scala di metallo c'è una scatoletta.",
                       "金属のはしごの下に小さな箱がある。"},
                      3900};

// Last child of row 18. The box is "opened" here because 18d has taken the value "closed". Both
// 18a and 18e read cleaningsol, one for "yes" and one for "no", with the steps of finding and
// opening the box between them.
const Line kCleaningBottle{{"There was a bottle of cleaning solution in the opened box.",
                            "Il y avait une bouteille de produit nettoyant dans la boîte ouverte.",
                            "В открытой коробке была бутылка чистящего средства.",
                            "In der geöffneten Kiste stand eine Flasche Reinigungsmittel.",
                            "打开的箱子里有瓶清洁剂。",
                            "Había una botella de líquido limpiador en la caja abierta.",
                            "Havia um frasco de produto de limpeza na caixa aberta.",
                            "Nella scatola aperta c'era una bottiglia di detergente.",
                            "開けた箱に洗浄液のボトルがあった。"},
                           3900};

// The window goes from "dirty" to "sprayed" and then to a further value. Row 18 handles the first
// and row 19 the second, so spraying moves the player straight from one row to the other. The rag
// can be taken for granted because of row 12.
const Line kWipeWindow{{"The window is sprayed. The rag should wipe it clean.",
                        "La fenêtre est aspergée. Le chiffon devrait la nettoyer.",
                        "Окно обрызгано. Теперь его можно протереть тряпкой.",
                        "Das Fenster ist eingesprüht. Mit dem Lappen kann ich es sauber wischen.",
                        "窗户喷好了，用抹布擦干净就行。",
                        "La ventana está rociada. El trapo debería dejarla limpia.",
                        "A janela está borrifada. O pano deve deixá-la limpa.",
                        "La finestra è spruzzata. Lo straccio dovrebbe pulirla.",
                        "窓に吹き付けた。布で拭けばきれいになるはずだ。"},
                       3900};

// Nothing in row 20 tests for light; it reads only semicircleroom2seen. That the room is lit
// follows from the rows above: the spotlight is not "off" after row 17, and the window is neither
// "dirty" nor "sprayed" after rows 18 and 19.
const Line kLitSideRoom{{"The darkened room is lit now. Its side room is worth a look.",
                         "La pièce sombre est éclairée. Sa pièce voisine mérite un coup d'œil.",
                         "Тёмная комната освещена. Стоит заглянуть в соседнюю.",
                         "Der dunkle Raum ist jetzt beleuchtet. Der Nebenraum ist einen Blick wert.",
                         "暗室亮起来了，旁边的房间值得一看。",
                         "La sala oscura ya está iluminada. Merece la pena mirar su sala contigua.",
                         "A sala escura está iluminada. Vale a pena olhar a sala ao lado.",
                         "La stanza buia ora è illuminata. La stanza accanto merita un'occhiata.",
                         "暗い部屋が明るくなった。隣の部屋も見てみよう。"},
                        3900};

// Row 21 asks for mrpipe "no", so any other value lets the chain go on, whether the pipe is
// carried or already fitted. The directions start from the side room, which row 20 has made sure
// the player knows.
const Line kWalkwayPipe{{"There was a pipe on the collapsed walkway past the side room.",
                         "Il y avait un tuyau sur la passerelle effondrée après la pièce voisine.",
                         "За соседней комнатой на обрушенном мостике лежала труба.",
                         "Hinter dem Nebenraum lag ein Rohr auf dem eingestürzten Steg.",
                         "旁边房间过去的塌陷走道上有根管子。",
                         "Había una tubería en la pasarela derrumbada tras la sala contigua.",
                         "Havia um cano na passarela desabada depois da sala ao lado.",
                         "Oltre la stanza accanto c'era un tubo sulla passerella crollata.",
                         "隣の部屋の先の崩れた通路にパイプがあった。"},
                        3900};

// Written as isNot "fixed", so the stage between removal and repair needs no name here. The value
// "on" cannot get this far, as row 6 catches it; what is left is a pipe that was taken out and has
// no replacement yet.
const Line kFitNewPipe{{"That pipe could replace the busted one in the boiler room.",
                        "Ce tuyau pourrait remplacer celui qui est cassé dans la chaufferie.",
                        "Этой трубой можно заменить лопнувшую в котельной.",
                        "Das Rohr könnte das kaputte im Kesselraum ersetzen.",
                        "这根管子能替换锅炉房里坏掉的那根。",
                        "Esa tubería podría sustituir a la rota de la sala de calderas.",
                        "Esse cano pode substituir o estourado na sala das caldeiras.",
                        "Quel tubo potrebbe sostituire quello rotto nella sala caldaie.",
                        "このパイプでボイラー室の壊れたパイプを取り替えられそうだ。"},
                       3900};

// Row 23 reads only the flag slidingdoorseen, not the state of the door. It stands before the two
// pressure hints because they speak of the sliding door as something the player already knows.
const Line kSlidingDoorSign{{"The blue sliding door had a sign on it. I should read it.",
                             "La porte coulissante bleue portait un panneau. Je devrais le lire.",
                             "На синей раздвижной двери была табличка. Надо её прочитать.",
                             "An der blauen Schiebetür hing ein Schild. Ich sollte es lesen.",
                             "蓝色推拉门上有块牌子，我该读一读。",
                             "La puerta corredera azul tenía un cartel. Debería leerlo.",
                             "A porta de correr azul tinha uma placa. Devia lê-la.",
                             "Sulla porta scorrevole blu c'era un cartello. Dovrei leggerlo.",
                             "青い引き戸に貼り紙があった。読んでおこう。"},
                            3900};

// Two conditions, and valvesum is compared as text. With valvesum "5" and slidingdoor "closed",
// row 24 gives this line; with "7" the chain moves on to row 25. The door condition keeps the hint
// from coming back if the valves are turned again after the door was opened.
const Line kSetPressure{{"The boiler-room valves must set the pressure for the sliding door.",
                         "Les vannes de la chaufferie doivent régler la pression de la porte coulissante.",
                         "Вентили в котельной должны задать давление для раздвижной двери.",
                         "Mit den Ventilen im Kesselraum stelle ich wohl den Druck für die Schiebetür ein.",
                         "锅炉房的阀门应该能调节推拉门的压力。",
                         "Las válvulas de la sala de calderas deben ajustar la presión de la puerta corredera.",
                         "As válvulas da sala das caldeiras devem ajustar a pressão da porta de correr.",
                         "Le valvole della sala caldaie devono regolare la pressione della porta scorrevole.",
                         "ボイラー室のバルブで引き戸の圧力を合わせるんだろう。"},
                        3900};

// Row 25 tests nothing but slidingdoor "closed", yet the text claims that the pressure is right.
// That is true only below row 24, which has taken every closed door whose valvesum is not "7".
// With the two rows swapped, a valvesum of "5" would get this line as well.
const Line kOpenSlidingDoor{{"The pressure is right. Now I can open the blue sliding door.",
                             "La pression est bonne. Je peux ouvrir la porte coulissante bleue.",
                             "Давление в норме. Теперь можно открыть синюю раздвижную дверь.",
                             "Der Druck stimmt. Jetzt kann ich die blaue Schiebetür öffnen.",
                             "压力对了，现在可以打开蓝色推拉门了。",
                             "La presión es correcta. Ya puedo abrir la puerta corredera azul.",
                             "A pressão está certa. Agora posso abrir a porta de correr azul.",
                             "La pressione è giusta. Ora posso aprire la porta scorrevole blu.",
                             "圧力はちょうどいい。青い引き戸を開けられる。"},
                            3900};

// Given for every value of mempuzzle but "3", so partial progress on the panel still leads here.
// Row 30 compares the same key with "3", so a change to the finishing value has to be made in both
// rows.
const Line kBoothPanel{{"The booth has a small control panel. Maybe I can get it working.",
                        "La cabine a un petit panneau de commande. Je pourrais peut-être le faire marcher.",
                        "В будке есть маленький пульт. Может, получится его запустить.",
                        "In der Kabine ist ein kleines Bedienfeld. Vielleicht bringe ich es zum Laufen.",
                        "岗亭里有个小控制面板，也许我能让它运转起来。",
                        "La caseta tiene un pequeño panel de control. Quizá pueda hacerlo funcionar.",
                        "A cabine tem um pequeno painel de controle. Talvez eu consiga fazê-lo funcionar.",
                        "Nella cabina c'è un piccolo pannello di controllo. Forse riesco a farlo funzionare.",
                        "詰所に小さな操作パネルがある。動かせるかもしれない。"},
                       3900};

// "On now" rests on row 27: mempuzzle is "3" whenever row 28 is reached. Only trafficlightseen is
// tested here, so above row 27 the line could describe lights that are still dark.
const Line kTrafficLights{{"The traffic lights are on now. I should take a closer look.",
                           "Les feux de circulation sont allumés. Je devrais regarder de plus près.",
                           "Светофоры включились. Стоит присмотреться.",
                           "Die Ampeln sind jetzt an. Ich sollte sie mir genauer ansehen.",
                           "红绿灯亮了，我该走近看看。",
                           "Los semáforos están encendidos. Debería mirarlos de cerca.",
                           "Os semáforos estão acesos. Devia olhar mais de perto.",
                           "I semafori ora sono accesi. Dovrei guardarli da vicino.",
                           "信号機が点いた。近くで見てみよう。"},
                          3900};

// The text names a side of the tunnel, the flag of row 29 is constructionseen. The right side is
// sent for before the left one of row 35, because the bucket and the excavator keys, needed
// further down, are found at the construction site.
const Line kTunnelRight{{"I haven't explored the right side of the tunnel yet.",
                         "Je n'ai pas encore exploré le côté droit du tunnel.",
                         "Я ещё не исследовал правую сторону туннеля.",
                         "Die rechte Seite des Tunnels habe ich noch nicht erkundet.",
                         "我还没探索隧道的右侧。",
                         "Aún no he explorado el lado derecho del túnel.",
                         "Ainda não explorei o lado direito do túnel.",
                         "Non ho ancora esplorato il lato destro del tunnel.",
                         "トンネルの右側はまだ調べていない。"},
                        3900};

// Row 30 can get in first. With tunnelfusebox "off" and any of bucket, exckeys or gear4 at "no",
// it answers with imageHintNoSolve(125). So row 31 gives this line only if the fuse box is not
// "off" or those three things have already been picked up.
const Line kLightsIntoDark{{"The lights lead into a dark area of the tunnel.",
                            "Les lumières mènent vers une zone sombre du tunnel.",
                            "Огни ведут в тёмную часть туннеля.",
                            "Die Lichter führen in einen dunklen Bereich des Tunnels.",
                            "灯光一直通向隧道里的黑暗区域。",
                            "Las luces llevan a una zona oscura del túnel.",
                            "As luzes levam a uma área escura do túnel.",
                            "Le luci portano in una zona buia del tunnel.",
                            "明かりがトンネルの暗い場所へ続いている。"},
                           3900};

// The bucket is followed through several values: "no" here in row 32, "yes" in row 36 and "placed"
// in row 37. This line also needs tunnelfusebox to be something other than "off", since row 30
// takes a missing bucket while it is off.
const Line kBucket{{"There was a bucket at the construction site by the excavator.",
                    "Il y avait un seau sur le chantier près de la pelleteuse.",
                    "На стройке у экскаватора стояло ведро.",
                    "Auf der Baustelle beim Bagger stand ein Eimer.",
                    "挖掘机旁的工地上有个桶。",
                    "Había un cubo en la obra junto a la excavadora.",
                    "Havia um balde na obra perto da escavadeira.",
                    "Nel cantiere vicino all'escavatore c'era un secchio.",
                    "ショベルカーのそばの工事現場にバケツがあった。"},
                   3900};

// Row 33 secures the keys for the cage in row 34, which does not check them itself. As with the
// bucket, exckeys "no" is caught by row 30 as long as tunnelfusebox is "off", so this line is for
// the time after that.
const Line kExcavatorKeys{{"The old excavator still had its keys in it.",
                           "La vieille pelleteuse avait encore ses clés.",
                           "В старом экскаваторе остались ключи.",
                           "Im alten Bagger steckten noch die Schlüssel.",
                           "那台旧挖掘机上还插着钥匙。",
                           "La vieja excavadora todavía tenía las llaves puestas.",
                           "A velha escavadeira ainda estava com as chaves.",
                           "Il vecchio escavatore aveva ancora le chiavi.",
                           "古いショベルカーに鍵が挿さったままだった。"},
                          3900};

// Row 34 deals only with opening the cage. Its contents come up in row 40, after the oil and the
// building, so a player who opens it but leaves the binoculars inside is first led through rows 35
// to 39.
const Line kCageKey{{"One of the excavator keys might open the cage in the tunnel.",
                     "Une des clés de la pelleteuse pourrait ouvrir la cage du tunnel.",
                     "Один из ключей экскаватора может открыть клетку в туннеле.",
                     "Einer der Baggerschlüssel öffnet vielleicht den Käfig im Tunnel.",
                     "挖掘机的某把钥匙也许能打开隧道里的笼子。",
                     "Una de las llaves de la excavadora podría abrir la jaula del túnel.",
                     "Uma das chaves da escavadeira pode abrir a jaula do túnel.",
                     "Una delle chiavi dell'escavatore potrebbe aprire la gabbia nel tunnel.",
                     "ショベルカーの鍵のどれかでトンネルの檻が開くかもしれない。"},
                    4500};

// The flag is collapsedbridgeseen, while the text points left of the traffic lights, a place known
// since row 28. Row 35 comes before the oiled door and the binoculars because both of those hints
// use the bridge as a landmark.
const Line kTunnelLeft{{"There's a tunnel left of the traffic lights I haven't explored.",
                        "Il y a un tunnel à gauche des feux que je n'ai pas exploré.",
                        "Слева от светофоров есть туннель, который я не исследовал.",
                        "Links von den Ampeln ist ein Tunnel, den ich noch nicht erkundet habe.",
                        "红绿灯左边有条隧道我还没去过。",
                        "Hay un túnel a la izquierda de los semáforos que no he explorado.",
                        "Há um túnel à esquerda dos semáforos que não explorei.",
                        "A sinistra dei semafori c'è un tunnel che non ho esplorato.",
                        "信号機の左に、まだ調べていないトンネルがある。"},
                       3900};

// Here bucket is "yes", that is, carried and not yet set down. The text only says "somewhere", so
// it gives away the use of the bucket but not the spot. Setting it down changes the value to
// "placed" and moves the player on to row 37.
const Line kCatchOil{{"Oil was dripping somewhere. The bucket could catch it.",
                      "De l'huile gouttait quelque part. Le seau pourrait la recueillir.",
                      "Где-то капало масло. Его можно собрать в ведро.",
                      "Irgendwo tropfte Öl. Der Eimer könnte es auffangen.",
                      "某处在滴油，可以用桶接住。",
                      "Goteaba aceite en algún sitio. El cubo podría recogerlo.",
                      "Estava pingando óleo em algum lugar. O balde pode apará-lo.",
                      "Da qualche parte gocciolava olio. Il secchio potrebbe raccoglierlo.",
                      "どこかで油が垂れていた。バケツで受けられそうだ。"},
                     4500};

// Row 37 matches as soon as bucket is "placed"; no time or fill level is tested, which suits the
// cautious "should be". It ends when picking the bucket up gives the key another value.
const Line kFetchBucket{{"The bucket should be full of oil by now.",
                         "Le seau devrait être plein d'huile maintenant.",
                         "Ведро, наверное, уже полно масла.",
                         "Der Eimer sollte inzwischen voller Öl sein.",
                         "桶里现在应该接满油了。",
                         "El cubo ya debería estar lleno de aceite.",
                         "O balde já deve estar cheio de óleo.",
                         "Il secchio ormai dovrebbe essere pieno d'olio.",
                         "バケツはもう油でいっぱいのはずだ。"},
                        3900};

// The oil is at hand because bucket is past "no", "yes" and "placed" when row 38 is reached. The
// key cabindoor has a middle value too: "closed" is handled here, "oiled" in the next row.
const Line kOilDoor{{"The oil could loosen the rusted door near the bridge.",
                     "L'huile pourrait débloquer la porte rouillée près du pont.",
                     "Маслом можно смазать ржавую дверь у моста.",
                     "Mit dem Öl ließe sich die verrostete Tür bei der Brücke lösen.",
                     "油能让桥边那扇生锈的门松动。",
                     "El aceite podría aflojar la puerta oxidada junto al puente.",
                     "O óleo pode soltar a porta enferrujada perto da ponte.",
                     "L'olio potrebbe sbloccare la porta arrugginita vicino al ponte.",
                     "油を差せば橋のそばの錆びた扉が動きそうだ。"},
                    4100};

// Either of two conditions is enough in row 39: cabindoor is "oiled", or cabininsideseen is
// unseen. If the door has moved on from "oiled" but the player never stepped in, the second one
// still gives this line. Rows 42 to 45 ask for things found inside, so they have to wait for it.
const Line kEnterBuilding{{"The door near the bridge should open now. Let's go inside.",
                           "La porte près du pont devrait s'ouvrir maintenant. Entrons.",
                           "Дверь у моста теперь должна открыться. Зайдём.",
                           "Die Tür bei der Brücke sollte jetzt aufgehen. Gehen wir hinein.",
                           "桥边的门现在应该能开了，进去吧。",
                           "La puerta junto al puente debería abrirse ya. Entremos.",
                           "A porta perto da ponte deve abrir agora. Vamos entrar.",
                           "La porta vicino al ponte ora dovrebbe aprirsi. Entriamo.",
                           "橋のそばの扉が開くはずだ。中に入ろう。"},
                          3900};

// The cage has been open since row 34, so the binoculars can be spoken of as lying in it. Row 40
// tests binos "no" and leaves the two later stages, carried and used, to row 41.
const Line kBinoculars{{"There were binoculars in the tunnel cage.",
                        "Il y avait des jumelles dans la cage du tunnel.",
                        "В клетке в туннеле был бинокль.",
                        "Im Käfig im Tunnel lag ein Fernglas.",
                        "隧道的笼子里有副望远镜。",
                        "Había unos prismáticos en la jaula del túnel.",
                        "Havia um binóculo na jaula do túnel.",
                        "Nella gabbia del tunnel c'era un binocolo.",
                        "トンネルの檻に双眼鏡があった。"},
                       3900};

// Owning the binoculars is not enough: row 41 stays until binos is "used". The value "no" has gone
// to row 40, so what remains is a pair that was picked up but never looked through. The clue of
// the next hint is seen only that way.
const Line kLookAcross{{"With the binoculars I could look across the bridge.",
                        "Avec les jumelles, je pourrais regarder de l'autre côté du pont.",
                        "В бинокль можно посмотреть на ту сторону моста.",
                        "Mit dem Fernglas könnte ich über die Brücke schauen.",
                        "用望远镜可以看看桥对面。",
                        "Con los prismáticos podría mirar al otro lado del puente.",
                        "Com o binóculo eu poderia olhar do outro lado da ponte.",
                        "Con il binocolo potrei guardare oltre il ponte.",
                        "双眼鏡で橋の向こうを見られそうだ。"},
                       4000};

// The text speaks of the car as something already seen, which row 41 ensures by holding the chain
// until binos is "used". Row 42 ends when cabincabinet is no longer "closed", and only then are
// the cabinet's contents asked for.
const Line kCarClue{{"The car across the bridge might be the clue for the cabinet.",
                     "La voiture de l'autre côté du pont est peut-être l'indice du meuble.",
                     "Машина за мостом может быть подсказкой к шкафу.",
                     "Das Auto hinter der Brücke ist vielleicht der Hinweis für den Schrank.",
                     "桥对面的车也许就是柜子的线索。",
                     "El coche al otro lado del puente podría ser la pista del armario.",
                     "O carro do outro lado da ponte pode ser a pista do armário.",
                     "L'auto oltre il ponte potrebbe essere l'indizio per l'armadietto.",
                     "橋の向こうの車が戸棚の手がかりかもしれない。"},
                    4500};

// The bulb is picked up here but fitted much later: row 43 tests blacklightbulb for "no", row 54
// for anything but "placed". A player who carries it in the meantime is led through the gears and
// the gate first.
const Line kBlackLightBulb{{"There was a black-light bulb in the opened cabinet.",
                            "Il y avait une ampoule à lumière noire dans le meuble ouvert.",
                            "В открытом шкафу была ультрафиолетовая лампочка.",
                            "Im geöffneten Schrank lag eine Schwarzlichtbirne.",
                            "打开的柜子里有个紫外线灯泡。",
                            "Había una bombilla de luz negra en el armario abierto.",
                            "Havia uma lâmpada de luz negra no armário aberto.",
                            "Nell'armadietto aperto c'era una lampadina a luce nera.",
                            "開けた戸棚にブラックライトの電球があった。"},
                           4500};

// "That cabinet too" refers back to the bulb hint, so rows 43 and 44 belong together and in this
// order. With blacklightbulb and gear2 both "no", the bulb is named first and the gear only once
// the bulb has been taken.
const Line kCabinetGear{{"There was a gear in that cabinet too.",
                         "Il y avait aussi un engrenage dans ce meuble.",
                         "В том шкафу была ещё и шестерёнка.",
                         "In dem Schrank lag auch ein Zahnrad.",
                         "那个柜子里还有个齿轮。",
                         "También había un engranaje en ese armario.",
                         "Também havia uma engrenagem naquele armário.",
                         "In quell'armadietto c'era anche un ingranaggio.",
                         "あの戸棚には歯車もあった。"},
                        4500};

// Row 45 makes sure of the magnet before the hatch outside is brought up, as row 47 suggests using
// it without testing for it. The player has been inside the building by now, because row 39 waits
// for cabininsideseen.
const Line kMagnet{{"There was a magnet inside the corrugated building.",
                    "Il y avait un aimant dans le bâtiment en tôle ondulée.",
                    "В здании из профнастила был магнит.",
                    "Im Wellblechgebäude lag ein Magnet.",
                    "波纹铁皮房里有块磁铁。",
                    "Había un imán dentro del edificio de chapa ondulada.",
                    "Havia um ímã dentro do galpão de chapa ondulada.",
                    "Nell'edificio di lamiera ondulata c'era una calamita.",
                    "トタンの建物の中に磁石があった。"},
                   4500};

// What the text calls a hatch is magnetbox in the state keys. It is not the hatch of the
// excavator, which goes by excavatorlid and has its own rows from 49 on. Row 46 needs only that
// the player has looked at it once.
const Line kHatchOutside{{"There's a hatch outside the corrugated building I haven't looked at.",
                          "Il y a une trappe devant le bâtiment en tôle que je n'ai pas examinée.",
                          "Снаружи здания из профнастила есть люк, который я не осматривал.",
                          "Draußen am Wellblechgebäude ist eine Klappe, die ich noch nicht angesehen habe.",
                          "波纹铁皮房外有个舱门我还没看过。",
                          "Hay una trampilla fuera del edificio de chapa que no he mirado.",
                          "Há uma escotilha do lado de fora do galpão que ainda não olhei.",
                          "Fuori dall'edificio di lamiera c'è uno sportello che non ho guardato.",
                          "トタンの建物の外に、まだ見ていないハッチがある。"},
                         4500};

// "That hatch" relies on row 46 having pointed it out. Row 47 holds while magnetbox is "closed";
// by then the magnet is no longer "no", so the advice can be followed at once.
const Line kMagnetHatch{{"The magnet might open that hatch.",
                         "L'aimant pourrait ouvrir cette trappe.",
                         "Магнитом можно открыть тот люк.",
                         "Der Magnet könnte die Klappe öffnen.",
                         "磁铁也许能打开那个舱门。",
                         "El imán podría abrir esa trampilla.",
                         "O ímã pode abrir aquela escotilha.",
                         "La calamita potrebbe aprire quello sportello.",
                         "磁石であのハッチが開くかもしれない。"},
                        4500};

// Third of the four gears, gear3 in row 48. The hatch counts as opened because row 47 has caught
// magnetbox "closed"; above that row, the line would give away what is inside before the hatch was
// solved.
const Line kHatchGear{{"There was a gear behind the opened hatch.",
                       "Il y avait un engrenage derrière la trappe ouverte.",
                       "За открытым люком была шестерёнка.",
                       "Hinter der geöffneten Klappe lag ein Zahnrad.",
                       "打开的舱门后面有个齿轮。",
                       "Había un engranaje tras la trampilla abierta.",
                       "Havia uma engrenagem atrás da escotilha aberta.",
                       "Dietro lo sportello aperto c'era un ingranaggio.",
                       "開けたハッチの奥に歯車があった。"},
                      4500};

// Starts the same three steps as the box down the ladder: a line to find the thing (row 49), an
// image hint while it is shut (row 50, imageHintNoSolve(256) for excavatorlid "closed") and a line
// for what it holds (row 51).
const Line kExcavatorHatch{{"The old excavator has a hatch door I haven't looked at.",
                            "La vieille pelleteuse a une trappe que je n'ai pas examinée.",
                            "У старого экскаватора есть лючок, который я не осматривал.",
                            "Der alte Bagger hat eine Klappe, die ich noch nicht angesehen habe.",
                            "旧挖掘机上有扇舱门我还没看过。",
                            "La vieja excavadora tiene una trampilla que no he mirado.",
                            "A velha escavadeira tem uma portinhola que ainda não olhei.",
                            "Il vecchio escavatore ha uno sportello che non ho guardato.",
                            "古いショベルカーに、まだ見ていないハッチの扉がある。"},
                           4500};

// The key gear4 is also part of row 30. While tunnelfusebox is "off", a missing gear4 is answered
// up there with the image hint, so row 51 can speak only when the fuse box has another value and
// the excavator's lid is no longer "closed".
const Line kExcavatorGear{{"There's still a gear in the old excavator.",
                           "Il reste un engrenage dans la vieille pelleteuse.",
                           "В старом экскаваторе осталась шестерёнка.",
                           "Im alten Bagger steckt noch ein Zahnrad.",
                           "旧挖掘机里还有个齿轮。",
                           "Todavía queda un engranaje en la vieja excavadora.",
                           "Ainda há uma engrenagem na velha escavadeira.",
                           "Nel vecchio escavatore c'è ancora un ingranaggio.",
                           "古いショベルカーにまだ歯車が残っている。"},
                          4500};

// Row 52 reads gearpzl and does not count gears. "Enough gears" holds because the rows for gear1,
// gear2, gear3 and gear4 all stand above it, so a missing one is named first. A further gear would
// need its row above this one as well.
const Line kGateController{{"With enough gears I can work the booth's gate controller.",
                            "Avec assez d'engrenages, je peux faire marcher la commande du portail de la cabine.",
                            "С достаточным числом шестерёнок можно запустить пульт ворот в будке.",
                            "Mit genug Zahnrädern kann ich die Torsteuerung der Kabine bedienen.",
                            "齿轮够了，就能操作岗亭的大门控制器。",
                            "Con suficientes engranajes puedo hacer funcionar el control de la verja de la caseta.",
                            "Com engrenagens suficientes posso operar o controle do portão da cabine.",
                            "Con abbastanza ingranaggi posso azionare il comando del cancello della cabina.",
                            "歯車がそろえば詰所のゲート制御盤を動かせる。"},
                           4500};

// The fence is open because gearpzl is no longer "no" after row 52. Row 53 watches parkadeseen, so
// the line stays until the player has gone through, not just until the gate has moved.
const Line kOpenFence{{"The fence near the booth is open now.",
                       "La clôture près de la cabine est ouverte maintenant.",
                       "Ограда возле будки теперь открыта.",
                       "Der Zaun bei der Kabine ist jetzt offen.",
                       "岗亭旁的栅栏现在开了。",
                       "La valla junto a la caseta ya está abierta.",
                       "A cerca perto da cabine está aberta agora.",
                       "La recinzione vicino alla cabina ora è aperta.",
                       "詰所のそばのフェンスが開いた。"},
                      4000};

// Row 54 holds until blacklightbulb is "placed". A bulb still lying in the cabinet cannot get this
// far, as row 43 takes "no", so the line always speaks to someone who has it.
const Line kLampBulb{{"The black-light bulb belongs in the lamp by the map.",
                      "L'ampoule à lumière noire va dans la lampe près de la carte.",
                      "Ультрафиолетовую лампочку надо вкрутить в лампу у карты.",
                      "Die Schwarzlichtbirne gehört in die Lampe bei der Karte.",
                      "紫外线灯泡应该装在地图旁的灯里。",
                      "La bombilla de luz negra va en la lámpara junto al mapa.",
                      "A lâmpada de luz negra vai na luminária perto do mapa.",
                      "La lampadina a luce nera va nella lampada vicino alla mappa.",
                      "ブラックライトの電球は地図のそばのランプに付けるんだ。"},
                     4500};

// The symbol can be seen only under the black light, and row 54 guarantees that the bulb is in its
// lamp. Row 55 then stays for as long as sewerplate is "closed", the last puzzle of this chain.
const Line kUvSymbol{{"The map's ultraviolet symbol must be the pattern for the sewer plate.",
                      "Le symbole ultraviolet de la carte doit être le motif de la plaque d'égout.",
                      "Ультрафиолетовый символ на карте должен быть узором для люка канализации.",
                      "Das UV-Symbol auf der Karte ist bestimmt das Muster für die Kanalplatte.",
                      "地图上的紫外线符号一定是下水道盖板的图案。",
                      "El símbolo ultravioleta del mapa debe de ser el patrón de la placa de la alcantarilla.",
                      "O símbolo ultravioleta do mapa deve ser o padrão da tampa do esgoto.",
                      "Il simbolo ultravioletto della mappa dev'essere lo schema per la piastra del tombino.",
                      "地図の紫外線の記号が下水道の蓋の模様に違いない。"},
                     4500};

// Row 56 asks for sewerplate "open" by name and is no catch-all. If the plate were ever given a
// third value, neither row 55 nor this one would match and the chain would end without a hint, so
// such a value needs a row of its own.
const Line kIntoSewers{{"The sewer plate is open. Time to go down into the sewers.",
                        "La plaque d'égout est ouverte. Il est temps de descendre dans les égouts.",
                        "Люк канализации открыт. Пора спускаться.",
                        "Die Kanalplatte ist offen. Zeit, in die Kanalisation hinabzusteigen.",
                        "下水道盖板打开了，该下去了。",
                        "La placa de la alcantarilla está abierta. Hora de bajar a las alcantarillas.",
                        "A tampa do esgoto está aberta. Hora de descer para o esgoto.",
                        "La piastra del tombino è aperta. È ora di scendere nelle fogne.",
                        "下水道の蓋が開いた。下りてみよう。"},
                       4500};
// clang-format on

Chain act1_2Chain() {
    // clang-format off
    return {
        {"1",  unseen("storageroomseen"), say(kLookAround), {}},
        {"2",  is("saw", "no"), say(kSaw), {}},
        {"3",  is("shelfpuzzle1", "no") || is("shelfpuzzle2", "no") || is("shelfpuzzle3", "no"), say(kShelfLock), {}},
        {"4",  is("wrench", "no"), say(kWrench), {}},
        {"5",  unseen("machineroomseen"), say(kUpTheStairs), {}},
        {"6",  is("brokenpipe", "on"), say(kBustedPipe), {}},
        {"7",  is("keyornamental", "no"), say(kShinyKey), {}},
        {"8",  is("drawer", "locked"), say(kRedDrawer), {}},
        {"9",  is("tape", "no"), say(kTape), {}},
        {"10", is("bunkerdoor", "closed"), say(kDrawerCode), {}},
        {"11", unseen("semicircleseen"), say(kBeyondBunkerDoor), {}},
        {"12", is("rag", "no"), say(kRag), {}},
        {"13", unseen("semicircleroom1seen"), say(kRightSideDoor), {}},
        {"14", is("gear1", "no"), say(kGearOnShelf), {}},
        {"15", unseen("semicircledarkroomseen"), say(kDomeBottom), {}},
        {"16", is("domegate", "locked"), say(kSawBeam), {}},
        {"17", is("spotlight", "off"), say(kMendWire), {}},
        {"18", is("domewindow", "dirty"), {}, {
            {"18a", is("cleaningsol", "yes"), say(kSprayWindow), {}},
            {"18b", unseen("boxsymbolsseen"), say(kSymbolBox), {}},
            {"18c", unseen("windexboxseen"), say(kLadderBox), {}},
            {"18d", is("windexbox", "closed"), imageHintNoSolve(252), {}},
            {"18e", is("cleaningsol", "no"), say(kCleaningBottle), {}},
        }},
        {"19", is("domewindow", "sprayed"), say(kWipeWindow), {}},
        {"20", unseen("semicircleroom2seen"), say(kLitSideRoom), {}},
        {"21", is("mrpipe", "no"), say(kWalkwayPipe), {}},
        {"22", isNot("brokenpipe", "fixed"), say(kFitNewPipe), {}},
        {"23", unseen("slidingdoorseen"), say(kSlidingDoorSign), {}},
        {"24", isNot("valvesum", "7") && is("slidingdoor", "closed"), say(kSetPressure), {}},
        {"25", is("slidingdoor", "closed"), say(kOpenSlidingDoor), {}},
        {"26", unseen("boothseen"), say(kExploreTowardTheBooth), {}},
        {"27", isNot("mempuzzle", "3"), say(kBoothPanel), {}},
        {"28", unseen("trafficlightseen"), say(kTrafficLights), {}},
        {"29", unseen("constructionseen"), say(kTunnelRight), {}},
        {"30", is("mempuzzle", "3") && is("tunnelfusebox", "off") &&
                   (is("bucket", "no") || is("exckeys", "no") || is("gear4", "no")),
               imageHintNoSolve(125), {}},
        {"31", unseen("constructionendseen"), say(kLightsIntoDark), {}},
        {"32", is("bucket", "no"), say(kBucket), {}},
        {"33", is("exckeys", "no"), say(kExcavatorKeys), {}},
        {"34", is("tunnelcage", "closed"), say(kCageKey), {}},
        {"35", unseen("collapsedbridgeseen"), say(kTunnelLeft), {}},
        {"36", is("bucket", "yes"), say(kCatchOil), {}},
        {"37", is("bucket", "placed"), say(kFetchBucket), {}},
        {"38", is("cabindoor", "closed"), say(kOilDoor), {}},
        {"39", is("cabindoor", "oiled") || unseen("cabininsideseen"), say(kEnterBuilding), {}},
        {"40", is("binos", "no"), say(kBinoculars), {}},
        {"41", isNot("binos", "used"), say(kLookAcross), {}},
        {"42", is("cabincabinet", "closed"), say(kCarClue), {}},
        {"43", is("blacklightbulb", "no"), say(kBlackLightBulb), {}},
        {"44", is("gear2", "no"), say(kCabinetGear), {}},
        {"45", is("magnet", "no"), say(kMagnet), {}},
        {"46", unseen("magnetboxseen"), say(kHatchOutside), {}},
        {"47", is("magnetbox", "closed"), say(kMagnetHatch), {}},
        {"48", is("gear3", "no"), say(kHatchGear), {}},
        {"49", unseen("excavatorlidseen"), say(kExcavatorHatch), {}},
        {"50", is("excavatorlid", "closed"), imageHintNoSolve(256), {}},
        {"51", is("gear4", "no"), say(kExcavatorGear), {}},
        {"52", is("gearpzl", "no"), say(kGateController), {}},
        {"53", unseen("parkadeseen"), say(kOpenFence), {}},
        {"54", isNot("blacklightbulb", "placed"), say(kLampBulb), {}},
        {"55", is("sewerplate", "closed"), say(kUvSymbol), {}},
        {"56", is("sewerplate", "open"), say(kIntoSewers), {}},
    };
    // clang-format on
}

}  // namespace

// Most conditions test just one key and leave the rest to the rows above, so the order of the rows
// is part of their meaning. A new row goes below whatever its text takes for granted and above
// whatever relies on it. For example, with saw "no" and domegate "locked" both rows 2 and 16 fit;
// row 2 wins, and the beam is mentioned only once the saw is found. Callers share one chain, and
// the reference stays valid until the program ends.
const Chain& act1_2Hints() {
    // Built on the first call and kept, so the rows are put together once and not for every hint.
    // The language guarantees that simultaneous first calls build it a single time. Building it
    // this late also lets the Line constants above be ready first, provided nobody calls this from
    // the initialiser of a global in another source file.
    static const Chain chain = act1_2Chain();
    return chain;
}

}  // namespace screenview::hints

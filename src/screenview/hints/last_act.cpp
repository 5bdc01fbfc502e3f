// Progress hints of the last act (and of an unknown or unset "act"): the ruins and their cellar, the
// hunter's box, the bunker with its medical rooms and light box, the garage, the fenced area and the
// car. First match decides; a final line answers when none holds, but for the cellar door's
// sub-row 11b, which shows nothing.
#include "screenview/hints/hints.hpp"

namespace screenview::hints {

namespace {

// Rows 1 and 3 share one text, which names no place, for different times.
const TextSet kLookFurther{"I should keep looking around. There's more to find out here.",
                               "Je devrais continuer à chercher. Il y a encore des choses à découvrir ici.",
                               "Надо осмотреться ещё. Здесь есть что-то ещё.",
                               "Ich sollte mich weiter umsehen. Hier gibt es noch mehr zu entdecken.",
                               "我该继续四处看看，这里还有东西可找。",
                               "Debería seguir mirando. Aquí hay más por descubrir.",
                               "Devia continuar procurando. Há mais para descobrir aqui.",
                               "Dovrei continuare a guardarmi intorno. C'è ancora altro da scoprire.",
                               "もっと辺りを調べよう。ここにはまだ何かある。"};
// For row 1, while "ruinsseen" is "no". kLookFurther has to be defined above it, since constants
// at namespace scope in one file are initialised from top to bottom.
const Line kLookAroundRuins{kLookFurther, 4200};
// Row 3 needs its own Line because the number differs, 4000 here against 4200 above. It is reached
// once neither "ruinsseen" nor "hexkey" is "no", so a player without the key hears kHexKey first,
// even with the bunker door still unseen.
const Line kLookForBunkerDoor{kLookFurther, 4000};

// clang-format off
const Line kHexKey{{"There was a hex key in the toolbox in the ruins.",
                    "Il y avait une clé hexagonale dans la boîte à outils des ruines.",
                    "В ящике с инструментами в руинах был шестигранник.",
                    "Im Werkzeugkasten in den Ruinen lag ein Inbusschlüssel.",
                    "废墟的工具箱里有把六角扳手。",
                    "Había una llave hexagonal en la caja de herramientas de las ruinas.",
                    "Havia uma chave sextavada na caixa de ferramentas das ruínas.",
                    "Nella cassetta degli attrezzi tra le rovine c'era una chiave esagonale.",
                    "廃墟の工具箱に六角レンチがあった。"},
                   4200};

// The nine texts go by position: English, French, Russian, German, Chinese, Spanish, Portuguese,
// Italian, Japanese, as in the other sets here. Row 4 speaks this while "bunkerdoormain_panel" is
// "closed"; row 2 has by then ruled out "hexkey" at "no", so the line can speak of using the key.
const Line kBunkerPanel{{"The hex key could open the panel on the bunker door.",
                         "La clé hexagonale pourrait ouvrir le panneau de la porte du bunker.",
                         "Шестигранником можно открыть панель на двери бункера.",
                         "Mit dem Inbusschlüssel könnte ich die Abdeckung an der Bunkertür öffnen.",
                         "六角扳手能打开地堡门上的面板。",
                         "La llave hexagonal podría abrir el panel de la puerta del búnker.",
                         "A chave sextavada pode abrir o painel da porta do bunker.",
                         "La chiave esagonale potrebbe aprire il pannello della porta del bunker.",
                         "六角レンチで防空壕の扉のパネルを開けられそうだ。"},
                        4500};

// Panel and door have separate state keys, and the panel's row comes first. With both "closed" the
// player is sent to the panel; once that reads anything else, row 5 gives this line until
// "bunkerdoormain" is no longer "closed".
const Line kBunkerDoorLock{{"The bunker door has a lock of its own. I need to work it out.",
                            "La porte du bunker a son propre mécanisme. Je dois le comprendre.",
                            "У двери бункера свой замок. Надо с ним разобраться.",
                            "Die Bunkertür hat ein eigenes Schloss. Ich muss es herausfinden.",
                            "地堡门有自己的锁，我得想办法解开。",
                            "La puerta del búnker tiene su propia cerradura. Tengo que descifrarla.",
                            "A porta do bunker tem sua própria trava. Preciso descobri-la.",
                            "La porta del bunker ha una sua serratura. Devo capire come funziona.",
                            "防空壕の扉には独自の錠がある。解き方を考えよう。"},
                           4200};

// Row 6 tests the visit, "bunkerinsideseen" at "no", and not the door. That the bunker is open
// rests on row 5 having failed just before; placed above row 5, this line could announce an open
// bunker while the door is still "closed".
const Line kInsideBunker{{"The bunker is open. I should look inside.",
                          "Le bunker est ouvert. Je devrais regarder à l'intérieur.",
                          "Бункер открыт. Надо заглянуть внутрь.",
                          "Der Bunker ist offen. Ich sollte hineinsehen.",
                          "地堡开了，我该进去看看。",
                          "El búnker está abierto. Debería mirar dentro.",
                          "O bunker está aberto. Devia olhar lá dentro.",
                          "Il bunker è aperto. Dovrei guardare dentro.",
                          "防空壕が開いた。中を見てみよう。"},
                         4200};

// Given by row 7 while "medicalroomseen" is "no". At scene 224 with the cellar door closed it is
// not heard: the location row there reads the same key and answers "not yet" itself.
const Line kMedicalRoom{{"The bunker has a medical room I haven't seen.",
                         "Le bunker a une infirmerie que je n'ai pas vue.",
                         "В бункере есть медпункт, где я ещё не был.",
                         "Der Bunker hat einen Sanitätsraum, den ich noch nicht gesehen habe.",
                         "地堡里有间医务室我还没看过。",
                         "El búnker tiene una sala médica que no he visto.",
                         "O bunker tem uma sala médica que ainda não vi.",
                         "Il bunker ha un'infermeria che non ho visto.",
                         "防空壕に、まだ見ていない医務室がある。"},
                        4200};

// Row 8 asks whether the key was taken, "cache_key" at "no". The text finds its way from the
// medical room, so the row belongs after row 7, which holds the walk while that room is unseen.
const Line kCacheKey{{"There was a key in the room off the medical room.",
                      "Il y avait une clé dans la pièce à côté de l'infirmerie.",
                      "В комнате рядом с медпунктом был ключ.",
                      "Im Raum neben dem Sanitätsraum lag ein Schlüssel.",
                      "医务室旁边的房间里有把钥匙。",
                      "Había una llave en la sala junto a la sala médica.",
                      "Havia uma chave na sala ao lado da sala médica.",
                      "Nella stanza accanto all'infermeria c'era una chiave.",
                      "医務室の隣の部屋に鍵があった。"},
                     4200};

// "That key" is the one from row 8, so row 9 must stay behind it. With "cache_key" at "no" and
// "cachebox" at "closed", kCacheKey is spoken and not this.
const Line kHuntersBox{{"That key might open the hunter's box by the frozen pond.",
                        "Cette clé ouvre peut-être la boîte du chasseur près de l'étang gelé.",
                        "Этот ключ может открыть охотничий ящик у замёрзшего пруда.",
                        "Der Schlüssel öffnet vielleicht die Jägerkiste am zugefrorenen Teich.",
                        "这把钥匙也许能打开结冰池塘边的猎人箱。",
                        "Esa llave podría abrir la caja del cazador junto al estanque helado.",
                        "Essa chave pode abrir a caixa do caçador perto do lago congelado.",
                        "Quella chiave potrebbe aprire la cassa del cacciatore vicino allo stagno ghiacciato.",
                        "あの鍵で凍った池のそばの猟師の箱が開くかもしれない。"},
                       4200};

// One missing item is enough for row 10. With "crossbowstring" at "yes" and "arrows" at "no", the
// first test fails, the second holds, and the line still names both.
const Line kStringAndArrows{{"The hunter's box had a crossbow string and some arrows.",
                             "La boîte du chasseur contenait une corde d'arbalète et des flèches.",
                             "В охотничьем ящике были тетива для арбалета и стрелы.",
                             "In der Jägerkiste lagen eine Armbrustsehne und Pfeile.",
                             "猎人箱里有弩弦和几支箭。",
                             "La caja del cazador tenía una cuerda de ballesta y unas flechas.",
                             "A caixa do caçador tinha uma corda de besta e algumas flechas.",
                             "Nella cassa del cacciatore c'erano una corda da balestra e delle frecce.",
                             "猟師の箱にクロスボウの弦と矢があった。"},
                            4200};

// Row 11 ends the walk while "cellardoor" is "closed", so rows 12 to final wait for the door.
// Inside it, 11a gives this line while "medicalposterseen" or "cellarpuzzleseen" is "no". With
// both at "yes", 11b matches with an empty outcome, for which perform() does nothing. At scene 224
// a closed door is answered earlier, by the location row.
const Line kPosterClue{{"The poster in the medical room might be the clue for the cellar door.",
                        "L'affiche de l'infirmerie est peut-être l'indice de la porte de la cave.",
                        "Плакат в медпункте может быть подсказкой к двери подвала.",
                        "Das Poster im Sanitätsraum ist vielleicht der Hinweis für die Kellertür.",
                        "医务室的海报也许就是地窖门的线索。",
                        "El póster de la sala médica podría ser la pista de la puerta del sótano.",
                        "O pôster da sala médica pode ser a pista da porta do porão.",
                        "Il poster dell'infermeria potrebbe essere l'indizio per la porta della cantina.",
                        "医務室のポスターが地下室の扉の手がかりかもしれない。"},
                       4200};

// For row 12, "crossbow" at "no". The text places the crossbow in the cellar, and row 11 keeps the
// walk from getting here while the cellar door is "closed".
const Line kCrossbow{{"There was a crossbow in the ruins' cellar.",
                      "Il y avait une arbalète dans la cave des ruines.",
                      "В подвале руин был арбалет.",
                      "Im Keller der Ruinen lag eine Armbrust.",
                      "废墟的地窖里有把弩。",
                      "Había una ballesta en el sótano de las ruinas.",
                      "Havia uma besta no porão das ruínas.",
                      "Nella cantina delle rovine c'era una balestra.",
                      "廃墟の地下室にクロスボウがあった。"},
                     4200};

// "Loaded" leans on the earlier rows: by row 13 neither the string, the arrows nor the crossbow is
// at "no". At scene 222 this is not heard, since the location row there answers "not yet" for the
// same "satchel" value, "up".
const Line kShootBag{{"With the loaded crossbow I could shoot down that hanging bag.",
                      "Avec l'arbalète chargée, je pourrais faire tomber ce sac suspendu.",
                      "Заряженным арбалетом можно сбить висящую сумку.",
                      "Mit der geladenen Armbrust könnte ich die hängende Tasche herunterschießen.",
                      "装好弩，我就能把那个挂着的包射下来。",
                      "Con la ballesta cargada podría derribar esa bolsa colgada.",
                      "Com a besta carregada eu poderia derrubar aquela bolsa pendurada.",
                      "Con la balestra carica potrei abbattere quella borsa appesa.",
                      "矢をつがえたクロスボウで吊るされた鞄を撃ち落とせそうだ。"},
                     4200};

// Two state keys describe the bag: "satchel" leaves "up" when it falls, and "satchelseen" is "no"
// until it has been looked at. Row 14 tests the second and relies on row 13 for the first;
// swapped, they could report a fallen bag that still hangs.
const Line kFallenBag{{"The bag came down. I should see what's inside.",
                       "Le sac est tombé. Je devrais voir ce qu'il contient.",
                       "Сумка упала. Надо посмотреть, что внутри.",
                       "Die Tasche ist heruntergefallen. Ich sollte nachsehen, was drin ist.",
                       "包掉下来了，我该看看里面有什么。",
                       "La bolsa ha caído. Debería ver qué hay dentro.",
                       "A bolsa caiu. Devia ver o que tem dentro.",
                       "La borsa è caduta. Dovrei vedere cosa contiene.",
                       "鞄が落ちた。中身を見てみよう。"},
                      4200};

// Row 15 lets go as soon as "medicalcabinet" is anything but "closed". The location row of scene
// 221 is stricter and wants exactly "open" before it gives the puzzle's own hint.
const Line kMedicalCabinet{{"The medical cabinet has a code lock.",
                            "L'armoire à pharmacie a une serrure à code.",
                            "На медицинском шкафу кодовый замок.",
                            "Der Medizinschrank hat ein Zahlenschloss.",
                            "医药柜上有把密码锁。",
                            "El armario médico tiene una cerradura de código.",
                            "O armário médico tem uma trava com código.",
                            "L'armadietto dei medicinali ha una serratura a codice.",
                            "薬品棚には暗証番号の錠がある。"},
                           4200};

// Row 16 wants "xraycard1" at exactly "no". The same state key can also read "placed", which row
// 23 tests, so a card already on the light box does not bring this line back.
const Line kSeeThroughCard{{"There was a see-through card in the cabinet.",
                            "Il y avait une carte transparente dans l'armoire.",
                            "В шкафу была прозрачная карточка.",
                            "Im Schrank lag eine durchsichtige Karte.",
                            "柜子里有张透明卡片。",
                            "Había una tarjeta transparente en el armario.",
                            "Havia um cartão transparente no armário.",
                            "Nell'armadietto c'era una scheda trasparente.",
                            "棚に透けたカードがあった。"},
                           4200};

// Spoken by row 17 while "fenceoutsideseen" is "no". At scene 221 the location row takes the press
// first, and as it asks for "yes" in the same state key, the answer there is "not yet".
const Line kFenceArea{{"There's an area by the fence I haven't explored.",
                       "Il y a une zone près de la clôture que je n'ai pas explorée.",
                       "У ограды есть место, которое я не исследовал.",
                       "Am Zaun ist ein Bereich, den ich noch nicht erkundet habe.",
                       "栅栏那边有块地方我还没去过。",
                       "Hay una zona junto a la valla que no he explorado.",
                       "Há uma área perto da cerca que ainda não explorei.",
                       "Vicino alla recinzione c'è una zona che non ho esplorato.",
                       "フェンスのそばに、まだ調べていない場所がある。"},
                      4200};

// This door has its own state key, "bunkersymboldoor", apart from "bunkerdoormain" in row 5. While
// it is "closed", row 18 holds back the rows for the garage and the places beyond it.
const Line kSymbolDoor{{"The bunker's symbol door must open somehow.",
                        "La porte à symboles du bunker doit bien s'ouvrir.",
                        "Дверь бункера с символами как-то должна открываться.",
                        "Die Symboltür des Bunkers muss sich irgendwie öffnen lassen.",
                        "地堡那扇符号门总有办法打开。",
                        "La puerta de símbolos del búnker tiene que abrirse de algún modo.",
                        "A porta de símbolos do bunker deve abrir de algum jeito.",
                        "La porta con i simboli del bunker deve aprirsi in qualche modo.",
                        "防空壕の記号の扉はどうにかして開くはずだ。"},
                       4200};

// Row 19 names what lies behind the symbol door, so it has to follow row 18, which answers as long
// as that door is "closed".
const Line kGarage{{"There's a garage behind the symbol door.",
                    "Il y a un garage derrière la porte à symboles.",
                    "За дверью с символами есть гараж.",
                    "Hinter der Symboltür ist eine Garage.",
                    "符号门后面有个车库。",
                    "Hay un garaje tras la puerta de símbolos.",
                    "Há uma garagem atrás da porta de símbolos.",
                    "Dietro la porta con i simboli c'è un garage.",
                    "記号の扉の奥にガレージがある。"},
                   4200};

// Row 20 reads "fencedoffareaseen", which is not the "fenceoutsideseen" of row 17. One can be
// "yes" while the other is still "no", and each has its own line.
const Line kFencedArea{{"The garage's outer door leads to a fenced area.",
                        "La porte extérieure du garage mène à une zone clôturée.",
                        "Наружная дверь гаража ведёт на огороженную территорию.",
                        "Die Außentür der Garage führt in einen eingezäunten Bereich.",
                        "车库的外门通向一片围起来的区域。",
                        "La puerta exterior del garaje da a una zona vallada.",
                        "A porta externa da garagem leva a uma área cercada.",
                        "La porta esterna del garage porta a una zona recintata.",
                        "ガレージの外扉はフェンスに囲まれた場所に通じている。"},
                       4200};

// The state key of row 21 is about the inside of the tent, so having seen the fenced area, which
// is enough to pass row 20, does not pass this one.
const Line kMedicalTent{{"I should look inside the medical tent.",
                         "Je devrais regarder dans la tente médicale.",
                         "Надо заглянуть в медицинскую палатку.",
                         "Ich sollte in das Sanitätszelt schauen.",
                         "我该进医疗帐篷看看。",
                         "Debería mirar dentro de la tienda médica.",
                         "Devia olhar dentro da barraca médica.",
                         "Dovrei guardare dentro la tenda medica.",
                         "救護テントの中を見てみよう。"},
                        4200};

// One text covers three cases of row 22: the can missing, the card missing, or both. With "cargas"
// taken and "xraycard2" at "no" it still names the two items. The can is asked for here although
// it is not needed before row 29.
const Line kTentCanAndCard{{"There's a fuel can and a second card in the medical tent.",
                            "Il y a un bidon d'essence et une deuxième carte dans la tente médicale.",
                            "В медицинской палатке есть канистра и вторая карточка.",
                            "Im Sanitätszelt gibt es einen Benzinkanister und eine zweite Karte.",
                            "医疗帐篷里有个油桶和第二张卡片。",
                            "Hay un bidón de gasolina y una segunda tarjeta en la tienda médica.",
                            "Há um galão de combustível e um segundo cartão na barraca médica.",
                            "Nella tenda medica ci sono una tanica di benzina e una seconda scheda.",
                            "救護テントに燃料缶と二枚目のカードがある。"},
                           4200};

// Row 23 is the first here to use isNot, so it also holds for unset state keys. Rows 1 to 22 look
// for exact texts such as "no" or "closed" and fail on an unset one; with none set, this is the
// line that comes up. "xraycard1" at "placed" and "xraycard2" at "yes" gives it too, as both must
// read "placed" to pass.
const Line kCardsOnLightBox{{"Both cards belong on the light box.",
                             "Les deux cartes vont sur la table lumineuse.",
                             "Обе карточки нужно положить на световой короб.",
                             "Beide Karten gehören auf den Leuchtkasten.",
                             "两张卡片都该放到灯箱上。",
                             "Las dos tarjetas van en la caja de luz.",
                             "Os dois cartões vão na caixa de luz.",
                             "Entrambe le schede vanno sulla cassetta luminosa.",
                             "二枚のカードはライトボックスに置くんだ。"},
                            4200};

// Row 24 needs "xraycomplete" at "no" and also "portablefencedarea" at "closed". The second half
// drops the hint once the building is open, when its code is no longer needed. At scene 225 the
// location row takes the press first.
const Line kAlignCards{{"The cards on the light box need to line up.",
                        "Les cartes sur la table lumineuse doivent être alignées.",
                        "Карточки на световом коробе нужно совместить.",
                        "Die Karten auf dem Leuchtkasten müssen übereinanderpassen.",
                        "灯箱上的卡片得对齐才行。",
                        "Las tarjetas de la caja de luz tienen que coincidir.",
                        "Os cartões na caixa de luz precisam se alinhar.",
                        "Le schede sulla cassetta luminosa devono combaciare.",
                        "ライトボックスのカードをぴったり重ねないと。"},
                       4200};

// Row 25 tests the visit, "portablefencedareaseen", and row 26 the door, "portablefencedarea"; the
// two names are easily mixed up. With the cards not yet aligned and the building closed, row 24
// speaks before either.
const Line kLockedBuilding{{"There's a locked building past the medical tent.",
                            "Il y a un bâtiment fermé après la tente médicale.",
                            "За медицинской палаткой есть запертое здание.",
                            "Hinter dem Sanitätszelt steht ein verschlossenes Gebäude.",
                            "医疗帐篷后面有栋锁着的小楼。",
                            "Hay un edificio cerrado más allá de la tienda médica.",
                            "Há um prédio trancado depois da barraca médica.",
                            "Oltre la tenda medica c'è un edificio chiuso.",
                            "救護テントの先に鍵のかかった建物がある。"},
                           4200};

// A closed building at row 26 means that "xraycomplete" is not "no", or row 24 would have
// answered. That lets the text call the cards aligned, and it would no longer hold if the two rows
// changed places.
const Line kKeypad{{"The locked building has a keypad. The aligned cards might show the code.",
                    "Le bâtiment fermé a un clavier. Les cartes alignées montrent peut-être le code.",
                    "У запертого здания кодовая панель. Совмещённые карточки могут подсказать код.",
                    "Das verschlossene Gebäude hat ein Tastenfeld. Die übereinandergelegten Karten zeigen vielleicht den Code.",
                    "锁着的小楼有个键盘，对齐的卡片也许能显示密码。",
                    "El edificio cerrado tiene un teclado. Las tarjetas alineadas podrían mostrar el código.",
                    "O prédio trancado tem um teclado. Os cartões alinhados podem mostrar o código.",
                    "L'edificio chiuso ha un tastierino. Le schede allineate potrebbero mostrare il codice.",
                    "鍵のかかった建物にはテンキーがある。重ねたカードが暗証番号を示すかもしれない。"},
                   4200};

// Row 27, "carkeys" at "no", comes after the building's door, so the keys are not mentioned while
// "portablefencedarea" is "closed".
const Line kCarKeys{{"There were car keys in the small building.",
                     "Il y avait des clés de voiture dans le petit bâtiment.",
                     "В маленьком здании были ключи от машины.",
                     "Im kleinen Gebäude lagen Autoschlüssel.",
                     "小楼里有车钥匙。",
                     "Había unas llaves de coche en el pequeño edificio.",
                     "Havia chaves de carro no pequeno prédio.",
                     "Nel piccolo edificio c'erano le chiavi di un'auto.",
                     "小さな建物に車の鍵があった。"},
                    4200};

// While "garagedoor" is "closed", row 28 splits on "garagecontrollerseen". At "yes", 28a shows the
// pictures of puzzle 223 without solving it, which needs hint pages for 223 in the members table.
// For "no" or an unset state key, 28b gives this line. At scene 223 itself the location row
// answers first.
const Line kGarageController{{"The garage door has a controller. I need to work it out.",
                              "La porte du garage a un boîtier de commande. Je dois le comprendre.",
                              "У гаражных ворот есть пульт. Надо с ним разобраться.",
                              "Das Garagentor hat eine Steuerung. Ich muss herausfinden, wie sie geht.",
                              "车库门有个控制器，我得弄明白怎么用。",
                              "La puerta del garaje tiene un controlador. Tengo que descifrarlo.",
                              "A porta da garagem tem um controle. Preciso descobrir como funciona.",
                              "La porta del garage ha un comando. Devo capire come funziona.",
                              "ガレージの扉には制御盤がある。操作方法を考えよう。"},
                             4200};

// Row 29 holds for any "cargasopener" but "fueled", an unset one included. Having the can is a
// separate matter, kept in "cargas" and tested by row 22.
const Line kFuelTheCar{{"The car needs fuel. The fuel can should do.",
                        "La voiture a besoin d'essence. Le bidon devrait suffire.",
                        "Машине нужно топливо. Канистра подойдёт.",
                        "Das Auto braucht Benzin. Der Kanister sollte reichen.",
                        "车需要加油，那个油桶应该够用。",
                        "El coche necesita gasolina. El bidón debería bastar.",
                        "O carro precisa de combustível. O galão deve servir.",
                        "L'auto ha bisogno di benzina. La tanica dovrebbe bastare.",
                        "車には燃料が要る。燃料缶で足りるはずだ。"},
                       4200};

// The final row always holds, so new rows go above it. "Everything's ready" is only as true as
// those rows make it: an unset state key slips past a test for "no", so a new requirement needs
// its own row, with isNot where unset should count as missing.
const Line kStartTheCar{{"Everything's ready. Time to start the car and get out of here.",
                         "Tout est prêt. Il est temps de démarrer la voiture et de partir d'ici.",
                         "Всё готово. Пора заводить машину и выбираться отсюда.",
                         "Alles ist bereit. Zeit, das Auto zu starten und von hier zu verschwinden.",
                         "一切就绪，该发动汽车离开这里了。",
                         "Todo está listo. Hora de arrancar el coche y salir de aquí.",
                         "Tudo pronto. Hora de ligar o carro e sair daqui.",
                         "È tutto pronto. È ora di avviare l'auto e andarsene di qui.",
                         "準備は整った。車を動かしてここから出よう。"},
                        4200};
// clang-format on

Chain lastActChain() {
    // clang-format off
    return {
        {"1",  unseen("ruinsseen"), say(kLookAroundRuins), {}},
        {"2",  is("hexkey", "no"), say(kHexKey), {}},
        {"3",  unseen("bunkerdoorseen"), say(kLookForBunkerDoor), {}},
        {"4",  is("bunkerdoormain_panel", "closed"), say(kBunkerPanel), {}},
        {"5",  is("bunkerdoormain", "closed"), say(kBunkerDoorLock), {}},
        {"6",  unseen("bunkerinsideseen"), say(kInsideBunker), {}},
        {"7",  unseen("medicalroomseen"), say(kMedicalRoom), {}},
        {"8",  is("cache_key", "no"), say(kCacheKey), {}},
        {"9",  is("cachebox", "closed"), say(kHuntersBox), {}},
        {"10", is("crossbowstring", "no") || is("arrows", "no"), say(kStringAndArrows), {}},
        {"11", is("cellardoor", "closed"), {}, {
            {"11a", unseen("medicalposterseen") || unseen("cellarpuzzleseen"), say(kPosterClue), {}},
            {"11b", otherwise, {}, {}},
        }},
        {"12", is("crossbow", "no"), say(kCrossbow), {}},
        {"13", is("satchel", "up"), say(kShootBag), {}},
        {"14", unseen("satchelseen"), say(kFallenBag), {}},
        {"15", is("medicalcabinet", "closed"), say(kMedicalCabinet), {}},
        {"16", is("xraycard1", "no"), say(kSeeThroughCard), {}},
        {"17", unseen("fenceoutsideseen"), say(kFenceArea), {}},
        {"18", is("bunkersymboldoor", "closed"), say(kSymbolDoor), {}},
        {"19", unseen("garageseen"), say(kGarage), {}},
        {"20", unseen("fencedoffareaseen"), say(kFencedArea), {}},
        {"21", unseen("medicaltentinsideseen"), say(kMedicalTent), {}},
        {"22", is("cargas", "no") || is("xraycard2", "no"), say(kTentCanAndCard), {}},
        {"23", isNot("xraycard1", "placed") || isNot("xraycard2", "placed"), say(kCardsOnLightBox), {}},
        {"24", is("xraycomplete", "no") && is("portablefencedarea", "closed"), say(kAlignCards), {}},
        {"25", unseen("portablefencedareaseen"), say(kLockedBuilding), {}},
        {"26", is("portablefencedarea", "closed"), say(kKeypad), {}},
        {"27", is("carkeys", "no"), say(kCarKeys), {}},
        {"28", is("garagedoor", "closed"), {}, {
            {"28a", is("garagecontrollerseen", "yes"), imageHintNoSolve(223), {}},
            {"28b", otherwise, say(kGarageController), {}},
        }},
        {"29", isNot("cargasopener", "fueled"), say(kFuelTheCar), {}},
        {"final", otherwise, say(kStartTheCar), {}},
    };
    // clang-format on
}

}  // namespace

// hintChain() copies these rows under its "last act" row, so the walk reaches 11a on the third
// level: the button's chain, this one, then row 11's own. The copied outcomes still point at the
// Line constants above, which therefore must not become locals of lastActChain().
const Chain& lastActHints() {
    // Built on the first call and kept until the program exits, so the reference returned stays
    // valid. A change in the game needs no rebuild, since the rows hold tests and not their
    // results.
    static const Chain chain = lastActChain();
    return chain;
}

}  // namespace screenview::hints

// Progress hints of act 2_1: the river valley with the pond and dock, the village, the wooden cabin and
// its attic, the dream, the water wheel building, the frozen lake, the encampment and the gondola. First
// match decides; when no row holds the press shows nothing.
#include "screenview/hints/hints.hpp"

namespace screenview::hints {

namespace {

// clang-format off
const Line kPondDock{{"There's a pond with a dock nearby. I should take a look.",
                      "Il y a un étang avec un ponton tout près. Je devrais y jeter un œil.",
                      "Рядом есть пруд с причалом. Стоит взглянуть.",
                      "In der Nähe ist ein Teich mit einem Steg. Den sollte ich mir ansehen.",
                      "附近有个带码头的池塘，我该去看看。",
                      "Hay un estanque con un muelle cerca. Debería echar un vistazo.",
                      "Há um lago com um cais aqui perto. Devia dar uma olhada.",
                      "Qui vicino c'è uno stagno con un pontile. Dovrei dare un'occhiata.",
                      "近くに桟橋のある池がある。見てみよう。"},
                     4500};

// The nine strings carry no language tag, so position alone tells them apart: English, French,
// Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese. Keep that order in each Line,
// since two swapped strings would still compile. Row 2 says this one while fishing_box is
// "closed", and it can speak of the box as known because row 1 has already dealt with a player who
// has not seen it.
const Line kFishingBox{{"The box on the dock is locked with a puzzle.",
                        "La boîte sur le ponton est fermée par une énigme.",
                        "Ящик на причале заперт головоломкой.",
                        "Die Kiste auf dem Steg ist mit einem Rätsel verschlossen.",
                        "码头上的箱子被谜题锁着。",
                        "La caja del muelle está cerrada con un puzle.",
                        "A caixa no cais está trancada com um quebra-cabeça.",
                        "La cassetta sul pontile è chiusa da un enigma.",
                        "桟橋の箱はパズルで閉じられている。"},
                       4500};

// Said by row 3 while fishing_string is "no". The past tense holds because row 2 catches a closed
// box first, so a press that gets this far comes from a player who opened the box and left the
// line in it.
const Line kFishingLine{{"There was a fishing line in the box I opened on the dock.",
                         "Il y avait une ligne de pêche dans la boîte ouverte sur le ponton.",
                         "В открытом ящике на причале была леска.",
                         "In der geöffneten Kiste auf dem Steg lag eine Angelschnur.",
                         "码头上打开的箱子里有根鱼线。",
                         "Había un sedal en la caja que abrí en el muelle.",
                         "Havia uma linha de pesca na caixa que abri no cais.",
                         "Nella cassetta aperta sul pontile c'era una lenza.",
                         "桟橋で開けた箱に釣り糸があった。"},
                        4500};

// Row 4 sends the player on only when the dock has nothing left to give: the box is no longer
// closed and the line is no longer "no". Moving the row up would draw the player away from an
// unfinished dock.
const Line kVillage{{"There's a village further along. I should go and see it.",
                     "Il y a un village un peu plus loin. Je devrais aller voir.",
                     "Дальше есть деревня. Надо туда сходить.",
                     "Weiter vorn liegt ein Dorf. Das sollte ich mir ansehen.",
                     "再往前有个村子，我该去看看。",
                     "Hay un pueblo más adelante. Debería ir a verlo.",
                     "Há uma vila mais adiante. Devia ir vê-la.",
                     "Più avanti c'è un villaggio. Dovrei andare a vederlo.",
                     "この先に村がある。行ってみよう。"},
                    4500};

// Row 5 tests fishing_rod for "no" instead of testing that it is held. The rod later takes the
// value "combine", and a test for "not yes" would bring this reminder back after the rod had been
// put together.
const Line kFishingRod{{"There was a fishing rod on the patio in the village.",
                        "Il y avait une canne à pêche sur la terrasse du village.",
                        "На веранде в деревне лежала удочка.",
                        "Auf der Terrasse im Dorf lag eine Angelrute.",
                        "村子的露台上有根钓竿。",
                        "Había una caña de pescar en el patio del pueblo.",
                        "Havia uma vara de pesca no pátio da vila.",
                        "Sul patio del villaggio c'era una canna da pesca.",
                        "村のテラスに釣り竿があった。"},
                       4500};

// Row 6a, reached only while water_key is "inwater". The two isNot tests are joined with ||, so
// one part left uncombined is enough to show it: fishing_rod "combine" with magnet still at
// another value stays here. This is also the first line in the chain to name the magnet, as rows 1
// to 5 cover only the box, the line, the village and the rod.
const Line kAssembleRod{{"The rod, the fishing line and the magnet would go well together.",
                         "La canne, la ligne et l'aimant iraient bien ensemble.",
                         "Удочка, леска и магнит хорошо подойдут друг к другу.",
                         "Rute, Angelschnur und Magnet würden gut zusammenpassen.",
                         "钓竿、鱼线和磁铁可以组合在一起。",
                         "La caña, el sedal y el imán encajarían bien juntos.",
                         "A vara, a linha e o ímã combinariam bem juntos.",
                         "Canna, lenza e calamita starebbero bene insieme.",
                         "釣り竿と釣り糸と磁石を組み合わせられそうだ。"},
                        4500};

// Row 6b is the "otherwise" branch under row 6, so it needs no test of its own. Getting here means
// water_key is "inwater" and both fishing_rod and magnet are "combine", which is why the text can
// speak of a finished magnet rod.
const Line kFishForKey{{"Something metal lies at the bottom of the pond. The magnet rod could fish it out.",
                        "Quelque chose de métallique est au fond de l'étang. La canne aimantée pourrait le repêcher.",
                        "На дне пруда что-то металлическое. Удочкой с магнитом можно это выловить.",
                        "Am Grund des Teichs liegt etwas aus Metall. Die Magnetangel könnte es herausholen.",
                        "池塘底有个金属东西，带磁铁的钓竿能把它钓上来。",
                        "Hay algo metálico en el fondo del estanque. La caña con imán podría sacarlo.",
                        "Há algo de metal no fundo do lago. A vara com ímã pode pescá-lo.",
                        "Sul fondo dello stagno c'è qualcosa di metallo. La canna con la calamita potrebbe ripescarlo.",
                        "池の底に金属の物がある。磁石付きの竿で釣り上げられそうだ。"},
                       4800};

// water_key has a middle state, "outwater", between lying in the pond and being taken. Row 7
// covers just that state, so a player who walked off after the catch is sent back to the dock
// before row 8 talks about using the key.
const Line kKeyOnDock{{"I fished a key out of the pond. It's lying on the dock.",
                       "J'ai repêché une clé dans l'étang. Elle est sur le ponton.",
                       "Я выловил из пруда ключ. Он лежит на причале.",
                       "Ich habe einen Schlüssel aus dem Teich gefischt. Er liegt auf dem Steg.",
                       "我从池塘里钓出了一把钥匙，它就在码头上。",
                       "He sacado una llave del estanque. Está en el muelle.",
                       "Pesquei uma chave do lago. Ela está no cais.",
                       "Ho ripescato una chiave dallo stagno. È sul pontile.",
                       "池から鍵を釣り上げた。桟橋に置いてある。"},
                      4800};

// Row 8 tests only the cabin, not the key. It can still promise a key because rows 6 and 7 have
// caught "inwater" and "outwater", so water_key has moved past both by the time this is said.
const Line kCabinKey{{"The key from the pond might open the wooden cabin.",
                      "La clé de l'étang ouvre peut-être la cabane en bois.",
                      "Ключ из пруда может открыть деревянную хижину.",
                      "Der Schlüssel aus dem Teich öffnet vielleicht die Holzhütte.",
                      "池塘里的钥匙也许能打开木屋。",
                      "La llave del estanque podría abrir la cabaña de madera.",
                      "A chave do lago pode abrir a cabana de madeira.",
                      "La chiave dello stagno potrebbe aprire la capanna di legno.",
                      "池の鍵で木の小屋が開くかもしれない。"},
                     4800};

// Row 9 separates unlocking from entering. Row 8 stops matching as soon as cabin is not "locked",
// and this line fills the gap until villagecabininsideseen is set. The later cabin hints, about
// the bed and the attic, rely on the player having been inside.
const Line kInsideCabin{{"The cabin is open now. I should look inside.",
                         "La cabane est ouverte. Je devrais regarder à l'intérieur.",
                         "Хижина открыта. Надо заглянуть внутрь.",
                         "Die Hütte ist offen. Ich sollte hineinsehen.",
                         "木屋开了，我该进去看看。",
                         "La cabaña ya está abierta. Debería mirar dentro.",
                         "A cabana está aberta. Devia olhar lá dentro.",
                         "La capanna è aperta. Dovrei guardare dentro.",
                         "小屋が開いた。中を見てみよう。"},
                        4800};

// Row 10 hangs on season being "summer", not on a flag for the bed. While it is summer nothing
// below this row can show, so the attic, the coat and the frozen lake are all held back until the
// season changes.
const Line kSleep{{"I'm exhausted. That bed in the cabin looks inviting.",
                   "Je suis épuisé. Ce lit dans la cabane a l'air accueillant.",
                   "Я вымотан. Кровать в хижине так и манит.",
                   "Ich bin erschöpft. Das Bett in der Hütte sieht einladend aus.",
                   "我累坏了，木屋里那张床看起来很诱人。",
                   "Estoy agotado. Esa cama de la cabaña parece acogedora.",
                   "Estou exausto. Aquela cama na cabana parece convidativa.",
                   "Sono esausto. Quel letto nella capanna sembra invitante.",
                   "へとへとだ。小屋のベッドが心地よさそうだ。"},
                  4800};

// Row 11 is tested after the season row, so the mirror is named only when season is no longer
// "summer" and is_dreaming is "yes". It stands above the attic row so that a dreaming player hears
// about the way out, not about places to explore after waking.
const Line kMirror{{"This must be a dream. Maybe the mirror is the way out.",
                    "Ce doit être un rêve. Le miroir est peut-être la sortie.",
                    "Это, должно быть, сон. Может, выход — через зеркало.",
                    "Das muss ein Traum sein. Vielleicht führt der Spiegel hinaus.",
                    "这一定是场梦，也许镜子就是出口。",
                    "Esto debe de ser un sueño. Quizá el espejo sea la salida.",
                    "Isto deve ser um sonho. Talvez o espelho seja a saída.",
                    "Dev'essere un sogno. Forse lo specchio è la via d'uscita.",
                    "これは夢に違いない。鏡が出口かもしれない。"},
                   4800};

// Row 12 is the first step once the dream is over: season has left "summer" and is_dreaming is not
// "yes". Seeing the attic comes before rows 13 and 14, which name things lying there and would
// otherwise give away a place the player has not found.
const Line kAttic{{"The cabin has an attic. I should climb up.",
                   "La cabane a un grenier. Je devrais y monter.",
                   "В хижине есть чердак. Надо подняться.",
                   "Die Hütte hat einen Dachboden. Ich sollte hinaufsteigen.",
                   "木屋有个阁楼，我该上去看看。",
                   "La cabaña tiene un desván. Debería subir.",
                   "A cabana tem um sótão. Devia subir.",
                   "La capanna ha una soffitta. Dovrei salire.",
                   "小屋には屋根裏がある。上がってみよう。"},
                  4800};

// The cold in the text is true because row 10 has already stopped every press made in "summer".
// Row 13 puts the coat ahead of the other attic finds and ahead of the rows that lead out over the
// lake.
const Line kCoat{{"It's freezing out there. The coat in the attic would help.",
                  "Il gèle dehors. Le manteau du grenier m'aiderait.",
                  "Снаружи мороз. Пальто с чердака пригодится.",
                  "Draußen ist es eiskalt. Der Mantel vom Dachboden würde helfen.",
                  "外面冷得要命，阁楼里的外套能派上用场。",
                  "Fuera hace un frío helador. El abrigo del desván me vendría bien.",
                  "Lá fora está congelando. O casaco do sótão ajudaria.",
                  "Fuori si gela. Il cappotto della soffitta mi sarebbe utile.",
                  "外は凍える寒さだ。屋根裏のコートが役に立ちそうだ。"},
                 4800};

// One line serves two items. Row 14 joins its tests with ||, so it stays until both are taken:
// with lockpick taken and paper1 still "no" it shows again and names both. Rows 16 and 19 pair
// their items in the same way.
const Line kAtticItems{{"There's a lock pick and a torn piece of paper in the attic.",
                        "Il y a un crochet et un morceau de papier déchiré dans le grenier.",
                        "На чердаке есть отмычка и обрывок бумаги.",
                        "Auf dem Dachboden liegen ein Dietrich und ein zerrissenes Stück Papier.",
                        "阁楼里有根开锁器和一张撕破的纸。",
                        "Hay una ganzúa y un trozo de papel roto en el desván.",
                        "Há uma gazua e um pedaço de papel rasgado no sótão.",
                        "In soffitta ci sono un grimaldello e un pezzo di carta strappato.",
                        "屋根裏にピッキングツールと破れた紙切れがある。"},
                       4800};

// Row 15 can count on the lock pick, because row 14 does not let a press through while lockpick is
// "no". Placed above row 14, this line would suggest a tool the player may not have picked up.
const Line kWaterWheelLock{{"The lock pick might open the water wheel building.",
                            "Le crochet pourrait ouvrir le bâtiment de la roue à aubes.",
                            "Отмычкой можно открыть здание с водяным колесом.",
                            "Mit dem Dietrich könnte ich das Wasserradhaus öffnen.",
                            "开锁器也许能打开水车房。",
                            "La ganzúa podría abrir el edificio de la rueda hidráulica.",
                            "A gazua pode abrir o prédio da roda-d'água.",
                            "Il grimaldello potrebbe aprire l'edificio della ruota idraulica.",
                            "ピッキングツールで水車小屋が開くかもしれない。"},
                           4800};

// Said by row 16 while lighter_fluid or paper3 is "no". The building is no longer "locked" here,
// as row 15 comes first. Using the fluid later sets it to "placed", which is not "no", so spending
// it does not bring this line back.
const Line kWaterWheelItems{{"There's lighter fluid and a torn piece of paper in the water wheel building.",
                             "Il y a de l'essence à briquet et un morceau de papier déchiré dans le bâtiment de la roue.",
                             "В здании с колесом есть жидкость для розжига и обрывок бумаги.",
                             "Im Wasserradhaus gibt es Feuerzeugbenzin und ein zerrissenes Stück Papier.",
                             "水车房里有打火机油和一张撕破的纸。",
                             "Hay líquido de encendedor y un trozo de papel roto en el edificio de la rueda.",
                             "Há fluido de isqueiro e um pedaço de papel rasgado no prédio da roda.",
                             "Nell'edificio della ruota ci sono del liquido per accendini e un pezzo di carta strappato.",
                             "水車小屋にライターオイルと破れた紙切れがある。"},
                            4800};

// Row 17 tests only whether the far side has been seen; the ice is taken from the order of the
// rows. Row 10 has ruled out "summer" and row 13 has made sure of the coat, so both the season and
// the clothing suit a walk over the lake.
const Line kCrossLake{{"The lake is frozen solid. I could walk across it now.",
                       "Le lac est entièrement gelé. Je pourrais le traverser à pied.",
                       "Озеро промёрзло. Теперь по нему можно перейти.",
                       "Der See ist zugefroren. Jetzt könnte ich hinübergehen.",
                       "湖冻结实了，现在可以走过去。",
                       "El lago está completamente helado. Ahora podría cruzarlo a pie.",
                       "O lago está totalmente congelado. Agora posso atravessá-lo a pé.",
                       "Il lago è ghiacciato. Ora potrei attraversarlo a piedi.",
                       "湖が固く凍っている。今なら歩いて渡れる。"},
                      4800};

// Row 18 fills the stretch between reaching the far shore, which sets row 17 aside, and finding
// the camp itself. Rows 19 to 30 speak of the tent, crate, fireplace, pot and buried chest, so
// they wait until campseen is set.
const Line kEncampment{{"There's an encampment across the lake.",
                        "Il y a un campement de l'autre côté du lac.",
                        "За озером есть лагерь.",
                        "Auf der anderen Seite des Sees ist ein Lager.",
                        "湖对面有个营地。",
                        "Hay un campamento al otro lado del lago.",
                        "Há um acampamento do outro lado do lago.",
                        "Oltre il lago c'è un accampamento.",
                        "湖の向こうに野営地がある。"},
                       4000};

// Row 19 keeps this up until neither matches nor paper4 is "no". Collecting the matches this early
// lets row 24 suggest lighting the fire without asking again whether the player has them.
const Line kTentItems{{"There are matches and a torn piece of paper in the tent.",
                       "Il y a des allumettes et un morceau de papier déchiré dans la tente.",
                       "В палатке есть спички и обрывок бумаги.",
                       "Im Zelt liegen Streichhölzer und ein zerrissenes Stück Papier.",
                       "帐篷里有火柴和一张撕破的纸。",
                       "Hay cerillas y un trozo de papel roto en la tienda.",
                       "Há fósforos e um pedaço de papel rasgado na barraca.",
                       "Nella tenda ci sono dei fiammiferi e un pezzo di carta strappato.",
                       "テントにマッチと破れた紙切れがある。"},
                      4000};

// Row 20 looks at the crate alone: any firewood_box value other than "closed" moves on to the wood
// inside. The crowbar appears in the text but is not part of the test, so the line shows the same
// with or without it.
const Line kFirewoodCrate{{"The crowbar could open the firewood crate.",
                           "Le pied-de-biche pourrait ouvrir la caisse de bois.",
                           "Ломом можно вскрыть ящик с дровами.",
                           "Mit dem Brecheisen könnte ich die Brennholzkiste öffnen.",
                           "撬棍能撬开那个柴火箱。",
                           "La palanca podría abrir la caja de leña.",
                           "O pé de cabra pode abrir a caixa de lenha.",
                           "Il piede di porco potrebbe aprire la cassa della legna.",
                           "バールで薪の木箱を開けられそうだ。"},
                          4000};

// firewood passes through several values, and rows 21 to 24 follow them in turn. "no" stops here,
// "yes" stops at row 22, and "ignite" passes all the firewood tests. The crate is already open,
// since row 20 catches a closed one.
const Line kFirewood{{"There's firewood inside the opened crate.",
                      "Il y a du bois dans la caisse ouverte.",
                      "В открытом ящике лежат дрова.",
                      "In der geöffneten Kiste liegt Brennholz.",
                      "打开的箱子里有柴火。",
                      "Hay leña dentro de la caja abierta.",
                      "Há lenha dentro da caixa aberta.",
                      "Nella cassa aperta c'è della legna.",
                      "開けた木箱の中に薪がある。"},
                     4000};

// Row 22 matches firewood "yes", meaning the wood has been taken but not yet used. Once it is laid
// in the fireplace the value must stop being "yes", or this line would keep hiding the fluid and
// matches hints below it.
const Line kFireplace{{"The firewood belongs in the camp fireplace.",
                       "Le bois irait bien dans le foyer du campement.",
                       "Дрова пойдут в костровище лагеря.",
                       "Das Brennholz gehört in die Feuerstelle des Lagers.",
                       "柴火应该放进营地的火塘里。",
                       "La leña va en la hoguera del campamento.",
                       "A lenha vai na fogueira do acampamento.",
                       "La legna va nel focolare dell'accampamento.",
                       "薪は野営地のかまどにくべよう。"},
                      4000};

// With firewood past both "no" and "yes", row 23 asks for the fluid until lighter_fluid is
// "placed". Row 16 has already seen to it that the fluid was picked up, so the test here is about
// using it, not finding it.
const Line kLighterFluid{{"Some lighter fluid on the firewood would help it burn.",
                          "Un peu d'essence à briquet sur le bois l'aiderait à brûler.",
                          "Немного жидкости для розжига на дровах поможет им разгореться.",
                          "Etwas Feuerzeugbenzin auf dem Holz würde helfen, dass es brennt.",
                          "在柴火上浇点打火机油会更好烧。",
                          "Un poco de líquido de encendedor en la leña la ayudaría a arder.",
                          "Um pouco de fluido de isqueiro na lenha ajudaria a queimar.",
                          "Un po' di liquido per accendini sulla legna la farebbe bruciare.",
                          "薪にライターオイルをかければよく燃えそうだ。"},
                         4000};

// Row 24 is the last step of the fire. It needs lighter_fluid "placed", or row 23 would have
// matched, and it goes on until firewood is "ignite". The word "now" in the text depends on that
// order.
const Line kLightFire{{"Now the matches should light the firewood.",
                       "Maintenant les allumettes devraient allumer le bois.",
                       "Теперь спичками можно разжечь дрова.",
                       "Jetzt sollten die Streichhölzer das Holz entzünden.",
                       "现在用火柴就能点燃柴火了。",
                       "Ahora las cerillas deberían encender la leña.",
                       "Agora os fósforos devem acender a lenha.",
                       "Ora i fiammiferi dovrebbero accendere la legna.",
                       "あとはマッチで薪に火をつけるだけだ。"},
                      4000};

// camp_box_knob is the dial named in the text. Row 25 can say the pot has thawed without testing
// for it, because row 24 holds each press until firewood is "ignite". Above row 24, the line would
// describe a fire that is not burning yet.
const Line kThawedPot{{"The fire thawed the pot. There's a dial inside.",
                       "Le feu a dégelé la marmite. Il y a un cadran dedans.",
                       "Огонь растопил котелок. Внутри диск.",
                       "Das Feuer hat den Topf aufgetaut. Darin liegt ein Drehknopf.",
                       "火把锅烤化了，里面有个旋钮。",
                       "El fuego descongeló la olla. Hay un dial dentro.",
                       "O fogo descongelou a panela. Há um botão giratório dentro.",
                       "Il fuoco ha scongelato la pentola. Dentro c'è una manopola.",
                       "火で鍋の氷が溶けた。中にダイヤルがある。"},
                      4800};

// Row 26 opens the digging steps. It points to the place before rows 27 and 28 bring up the shovel
// and the mound, so a player who has not noticed the spot is not told to fetch a tool for no clear
// reason.
const Line kDigSpot{{"There's a spot at the encampment where something might be buried.",
                     "Il y a un endroit au campement où quelque chose est peut-être enterré.",
                     "В лагере есть место, где что-то может быть зарыто.",
                     "Im Lager gibt es eine Stelle, an der etwas vergraben sein könnte.",
                     "营地里有个地方可能埋着东西。",
                     "Hay un sitio en el campamento donde podría haber algo enterrado.",
                     "Há um lugar no acampamento onde algo pode estar enterrado.",
                     "All'accampamento c'è un punto dove potrebbe esserci qualcosa di sepolto.",
                     "野営地に何か埋まっていそうな場所がある。"},
                    4800};

// Row 27 reminds the player of the shovel only when dugspotseen is set and there is a use for it.
// A player who picked it up earlier skips this line and goes straight from the spot to digging.
const Line kShovel{{"There was a shovel beside the path.",
                    "Il y avait une pelle au bord du chemin.",
                    "У тропинки лежала лопата.",
                    "Neben dem Weg lag eine Schaufel.",
                    "小路边上有把铁锹。",
                    "Había una pala junto al camino.",
                    "Havia uma pá ao lado do caminho.",
                    "Accanto al sentiero c'era una pala.",
                    "道のそばにシャベルがあった。"},
                   4800};

// Row 28 reads the ground itself: hole stays "no" until the mound is dug. "That mound" can be said
// because row 26 required the spot to be seen, and the shovel is sure to be in hand because row 27
// came before.
const Line kDigMound{{"The shovel could dig up that mound.",
                      "La pelle pourrait creuser ce monticule.",
                      "Лопатой можно раскопать тот холмик.",
                      "Mit der Schaufel könnte ich den Hügel aufgraben.",
                      "铁锹能把那个土堆挖开。",
                      "La pala podría excavar ese montículo.",
                      "A pá pode cavar aquele monte.",
                      "La pala potrebbe scavare quel cumulo.",
                      "シャベルであの盛り土を掘れそうだ。"},
                     4800};

// Row 29a, used while camp_box is "locked" and the dial is not yet "placed". The dial has been
// taken by now, as row 25 stops a press when camp_box_knob is "no", so the only thing left to
// suggest is fitting it.
const Line kChestDial{{"The dial from the pot should fit the dug-up chest.",
                       "Le cadran de la marmite devrait aller sur le coffre déterré.",
                       "Диск из котелка должен подойти к выкопанному сундуку.",
                       "Der Drehknopf aus dem Topf passt bestimmt auf die ausgegrabene Truhe.",
                       "锅里的旋钮应该能装在挖出来的箱子上。",
                       "El dial de la olla debería encajar en el cofre desenterrado.",
                       "O botão da panela deve encaixar no baú desenterrado.",
                       "La manopola della pentola dovrebbe adattarsi al baule dissotterrato.",
                       "鍋のダイヤルは掘り出した箱に合うはずだ。"},
                      4800};

// Row 29b takes over when the chest is still "locked" but camp_box_knob is "placed". The two
// children split one locked chest into fitting the dial and then solving it: "yes" gives 29a,
// "placed" gives this line, and an unlocked chest skips both.
const Line kChestPuzzle{{"The dug-up chest has a dial lock. I need to find its setting.",
                         "Le coffre déterré a un cadenas à cadran. Je dois trouver la combinaison.",
                         "У выкопанного сундука кодовый диск. Нужно подобрать положение.",
                         "Die ausgegrabene Truhe hat ein Drehschloss. Ich muss die Einstellung finden.",
                         "挖出来的箱子有个旋钮锁，我得找出正确位置。",
                         "El cofre desenterrado tiene un cierre de dial. Tengo que dar con la posición.",
                         "O baú desenterrado tem uma trava de botão. Preciso achar a posição certa.",
                         "Il baule dissotterrato ha una serratura a manopola. Devo trovare la posizione giusta.",
                         "掘り出した箱にはダイヤル錠がある。正しい位置を探そう。"},
                        4800};

// Row 30 closes the search for papers. Rows 14, 16 and 19 have dealt with paper1, paper3 and
// paper4, so after this row none of the four is "no", and row 31 can talk about putting them
// together.
const Line kChestPaper{{"There was a torn piece of paper in the opened chest.",
                        "Il y avait un morceau de papier déchiré dans le coffre ouvert.",
                        "В открытом сундуке был обрывок бумаги.",
                        "In der geöffneten Truhe lag ein zerrissenes Stück Papier.",
                        "打开的箱子里有张撕破的纸。",
                        "Había un trozo de papel roto en el cofre abierto.",
                        "Havia um pedaço de papel rasgado no baú aberto.",
                        "Nel baule aperto c'era un pezzo di carta strappato.",
                        "開けた箱に破れた紙切れがあった。"},
                       4200};

// Row 31 shows while at least one paper is still "yes" and waterwheelmoved is "no". Since rows 14,
// 16, 19 and 30 have ruled out "no" for each paper, "yes" here means collected but not yet used.
// With paper1, paper3 and paper4 past "yes" and paper2 still "yes", the line stays. The second
// test drops the reminder once the wheel has moved, even if a paper was never laid down.
const Line kPapersOnTable{{"The torn papers might fit together on the cabin table.",
                           "Les papiers déchirés pourraient s'assembler sur la table de la cabane.",
                           "Обрывки бумаги можно сложить на столе в хижине.",
                           "Die zerrissenen Papiere passen vielleicht auf dem Tisch der Hütte zusammen.",
                           "撕破的纸片也许能在木屋的桌上拼起来。",
                           "Los papeles rotos podrían encajar sobre la mesa de la cabaña.",
                           "Os papéis rasgados podem se encaixar na mesa da cabana.",
                           "I fogli strappati potrebbero combaciare sul tavolo della capanna.",
                           "破れた紙は小屋のテーブルで組み合わせられそうだ。"},
                          4800};

// Row 32 has the same waterwheelmoved test as row 31 but none on the papers, so it picks up where
// that row lets go: no paper is "yes" and the wheel still has not moved. Swapping the two rows
// would make the table hint unreachable.
const Line kWheelPanel{{"The water wheel's control panel might use what the papers show.",
                        "Le panneau de commande de la roue utilise peut-être ce que montrent les papiers.",
                        "Пульт водяного колеса, возможно, связан с тем, что на бумагах.",
                        "Das Bedienfeld des Wasserrads braucht vielleicht, was die Papiere zeigen.",
                        "水车的控制面板也许要用纸片上的内容。",
                        "El panel de control de la rueda podría usar lo que muestran los papeles.",
                        "O painel de controle da roda pode usar o que os papéis mostram.",
                        "Il pannello della ruota idraulica potrebbe usare ciò che mostrano i fogli.",
                        "水車の操作盤には紙に描かれた物が使えそうだ。"},
                       4800};

// Row 33 needs waterwheelmoved to be something other than "no", since rows 31 and 32 between them
// catch every press before that. The side room is therefore mentioned only after the panel has
// done its work.
const Line kSideRoom{{"The water wheel building has a side room I haven't seen.",
                      "Le bâtiment de la roue a une pièce annexe que je n'ai pas vue.",
                      "В здании с колесом есть боковая комната, где я не был.",
                      "Das Wasserradhaus hat einen Nebenraum, den ich noch nicht gesehen habe.",
                      "水车房有个侧室我还没看过。",
                      "El edificio de la rueda tiene una sala lateral que no he visto.",
                      "O prédio da roda tem uma sala lateral que ainda não vi.",
                      "L'edificio della ruota ha una stanza laterale che non ho visto.",
                      "水車小屋に、まだ見ていない脇部屋がある。"},
                     4800};

// Said by row 34 once the side room has been seen and while crank is "no". As with the other
// finds, the row asks for "no", so the later values "yes" and "placed" both pass it.
const Line kCrank{{"There was a crank in the side room.",
                   "Il y avait une manivelle dans la pièce annexe.",
                   "В боковой комнате была рукоятка.",
                   "Im Nebenraum lag eine Kurbel.",
                   "侧室里有个摇柄。",
                   "Había una manivela en la sala lateral.",
                   "Havia uma manivela na sala lateral.",
                   "Nella stanza laterale c'era una manovella.",
                   "脇部屋にクランクがあった。"},
                  4800};

// Row 35 sits between finding the crank and using it. A player holding the crank who has not set
// gondalaseen is sent to the station first, because the winch named in the next lines stands
// there.
const Line kGondolaStation{{"There's a gondola station I haven't visited.",
                            "Il y a une station de télécabine que je n'ai pas visitée.",
                            "Есть станция канатной дороги, где я ещё не был.",
                            "Es gibt eine Gondelstation, die ich noch nicht besucht habe.",
                            "有个缆车站我还没去过。",
                            "Hay una estación de góndola que no he visitado.",
                            "Há uma estação de gôndola que ainda não visitei.",
                            "C'è una stazione della cabinovia che non ho visitato.",
                            "まだ行っていないゴンドラ乗り場がある。"},
                           4800};

// Row 36 matches crank "yes", taken but not fitted. Fitting it makes the value "placed", which
// moves the hint on to row 37.
const Line kCrankOnWinch{{"The crank should fit the gondola winch.",
                          "La manivelle devrait s'adapter au treuil de la télécabine.",
                          "Рукоятка должна подойти к лебёдке канатной дороги.",
                          "Die Kurbel passt bestimmt an die Gondelwinde.",
                          "摇柄应该能装在缆车绞盘上。",
                          "La manivela debería encajar en el torno de la góndola.",
                          "A manivela deve encaixar no guincho da gôndola.",
                          "La manovella dovrebbe adattarsi all'argano della cabinovia.",
                          "クランクはゴンドラのウインチに合うはずだ。"},
                         4800};

// Row 37 needs crank "placed" and gondala_pos not yet "4". The position is compared as text, not
// as a number, so there is no "at least" here: "3" keeps this line and "4" ends it. If the ride is
// ever given another end position, rows 37 and 38 must change together, or the two would overlap
// or leave a gap.
const Line kWorkWinch{{"I need to keep working the winch until the gondola gets here.",
                       "Je dois actionner le treuil jusqu'à ce que la télécabine arrive.",
                       "Надо крутить лебёдку, пока кабина не подъедет.",
                       "Ich muss die Winde drehen, bis die Gondel hier ist.",
                       "我得一直摇绞盘，直到缆车过来。",
                       "Tengo que seguir girando el torno hasta que llegue la góndola.",
                       "Preciso girar o guincho até a gôndola chegar.",
                       "Devo continuare a girare l'argano finché arriva la cabina.",
                       "ゴンドラが来るまでウインチを回し続けよう。"},
                      4800};

// Row 38 ends the chain and tests gondala_pos "4" alone. It does not need to check the crank,
// since "no" and "yes" were caught by rows 34 and 36. There is no catch-all row after it.
const Line kRideGondola{{"The gondola is here. I can ride it across.",
                         "La télécabine est là. Je peux traverser avec.",
                         "Кабина здесь. Можно переправиться.",
                         "Die Gondel ist da. Ich kann hinüberfahren.",
                         "缆车到了，我可以坐过去了。",
                         "La góndola está aquí. Puedo cruzar en ella.",
                         "A gôndola chegou. Posso atravessar nela.",
                         "La cabina è qui. Posso attraversare.",
                         "ゴンドラが来た。乗って渡れる。"},
                        4800};
// clang-format on

Chain act2_1Chain() {
    // clang-format off
    return {
        {"1",  unseen("fishingboxseen"), say(kPondDock), {}},
        {"2",  is("fishing_box", "closed"), say(kFishingBox), {}},
        {"3",  is("fishing_string", "no"), say(kFishingLine), {}},
        {"4",  unseen("villageseen"), say(kVillage), {}},
        {"5",  is("fishing_rod", "no"), say(kFishingRod), {}},
        {"6",  is("water_key", "inwater"), {}, {
            {"6a", isNot("fishing_rod", "combine") || isNot("magnet", "combine"), say(kAssembleRod), {}},
            {"6b", otherwise, say(kFishForKey), {}},
        }},
        {"7",  is("water_key", "outwater"), say(kKeyOnDock), {}},
        {"8",  is("cabin", "locked"), say(kCabinKey), {}},
        {"9",  unseen("villagecabininsideseen"), say(kInsideCabin), {}},
        {"10", is("season", "summer"), say(kSleep), {}},
        {"11", is("is_dreaming", "yes"), say(kMirror), {}},
        {"12", unseen("atticseen"), say(kAttic), {}},
        {"13", is("coat", "no"), say(kCoat), {}},
        {"14", is("lockpick", "no") || is("paper1", "no"), say(kAtticItems), {}},
        {"15", is("waterwheel_house", "locked"), say(kWaterWheelLock), {}},
        {"16", is("lighter_fluid", "no") || is("paper3", "no"), say(kWaterWheelItems), {}},
        {"17", unseen("acrosslakeseen"), say(kCrossLake), {}},
        {"18", unseen("campseen"), say(kEncampment), {}},
        {"19", is("matches", "no") || is("paper4", "no"), say(kTentItems), {}},
        {"20", is("firewood_box", "closed"), say(kFirewoodCrate), {}},
        {"21", is("firewood", "no"), say(kFirewood), {}},
        {"22", is("firewood", "yes"), say(kFireplace), {}},
        {"23", isNot("lighter_fluid", "placed"), say(kLighterFluid), {}},
        {"24", isNot("firewood", "ignite"), say(kLightFire), {}},
        {"25", is("camp_box_knob", "no"), say(kThawedPot), {}},
        {"26", unseen("dugspotseen"), say(kDigSpot), {}},
        {"27", is("shovel", "no"), say(kShovel), {}},
        {"28", is("hole", "no"), say(kDigMound), {}},
        {"29", is("camp_box", "locked"), {}, {
            {"29a", isNot("camp_box_knob", "placed"), say(kChestDial), {}},
            {"29b", otherwise, say(kChestPuzzle), {}},
        }},
        {"30", is("paper2", "no"), say(kChestPaper), {}},
        {"31", (is("paper1", "yes") || is("paper2", "yes") || is("paper3", "yes") || is("paper4", "yes")) &&
                   is("waterwheelmoved", "no"),
               say(kPapersOnTable), {}},
        {"32", is("waterwheelmoved", "no"), say(kWheelPanel), {}},
        {"33", unseen("waterwheelsideroomseen"), say(kSideRoom), {}},
        {"34", is("crank", "no"), say(kCrank), {}},
        {"35", unseen("gondalaseen"), say(kGondolaStation), {}},
        {"36", is("crank", "yes"), say(kCrankOnWinch), {}},
        {"37", is("crank", "placed") && isNot("gondala_pos", "4"), say(kWorkWinch), {}},
        {"38", is("gondala_pos", "4"), say(kRideGondola), {}},
    };
    // clang-format on
}

}  // namespace

// The one name this file gives to the rest of the program; the lines and the builder stay in the
// unnamed namespace. A new row must go where its facts are already settled by the rows above it,
// because many rows lean on earlier ones instead of testing again. For example, with the box open,
// the line and rod taken, the village seen and water_key "inwater", rows 1 to 5 fail, row 6 holds,
// and an uncombined magnet picks 6a.
const Chain& act2_1Hints() {
    // Built on the first call and kept, so the rows are put together once however many times hints
    // are asked for. The language makes this first setup happen a single time even if two threads
    // arrive together.
    static const Chain chain = act2_1Chain();
    // The caller gets a reference to the shared chain, not a copy. It stays valid until the
    // statics are destroyed at program exit, and being const it cannot be changed through this
    // reference.
    return chain;
}

}  // namespace screenview::hints

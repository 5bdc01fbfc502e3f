// The texts of navigation's spoken lines, nine languages each in the fixed order (English, French,
// Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese), with their display times.
#include "screenview/navigation/lines.hpp"

namespace screenview::nav::lines {

// clang-format off
const Line kPassageTooDark{{"It's far too dark to see anything down that passage.",
                            "Il fait bien trop sombre pour voir quoi que ce soit dans ce passage.",
                            "В этом проходе слишком темно, ничего не видно.",
                            "In diesem Gang ist es viel zu dunkel, um etwas zu sehen.",
                            "那条通道太黑了，什么都看不见。",
                            "Está demasiado oscuro para ver nada por ese pasaje.",
                            "Está escuro demais para ver qualquer coisa naquela passagem.",
                            "È troppo buio per vedere qualcosa in quel passaggio.",
                            "あの通路は暗すぎて何も見えない。"},
                           2800};

// Refusal of the Special move 26→43. That row is also marked Drop, so the exit takes a dropped
// item as well as a tap, which fits a text saying that light has to be brought. It is the only
// graph row into 43, so 44 and what follows it wait behind this line.
const Line kNeedLightInThere{{"The lights in there don't work. I'll need some light of my own.",
                              "Les lumières ne marchent pas là-dedans. Il me faut ma propre lumière.",
                              "Свет там не работает. Мне нужен собственный источник света.",
                              "Das Licht da drin funktioniert nicht. Ich brauche selbst eine Lichtquelle.",
                              "里面的灯不亮。我得自己找点光。",
                              "Las luces de ahí dentro no funcionan. Necesitaré algo de luz propia.",
                              "As luzes lá dentro não funcionam. Vou precisar de uma luz própria.",
                              "Le luci là dentro non funzionano. Mi serve una luce tutta mia.",
                              "中の照明は点かない。自分で明かりを用意しないと。"},
                             3800};

// Spoken for 102→103, another Special move that is also a drop target. The text supposes the
// player already has enough oil, so it suits only a branch taken after that. The 3500 is set by
// hand, not worked out from length: the much longer kLakeFrozen gets 3400.
const Line kNoMoreOil{{"I don't need any more oil.",
                       "Je n'ai plus besoin d'huile.",
                       "Больше масла мне не нужно.",
                       "Ich brauche kein Öl mehr.",
                       "我不需要更多的油了。",
                       "No necesito más aceite.",
                       "Não preciso de mais óleo.",
                       "Non mi serve altro olio.",
                       "油はもう必要ない。"},
                      3500};

// Refuses 120→121, a plain Spot exit with no drop target, so unlike kNeedLightInThere the text
// only describes the dark and does not ask for an item. The chain 121→122→123→124 lies behind it.
const Line kPitchBlackCreepy{{"It's pitch black in there. Creepy.",
                              "Il fait noir comme dans un four là-dedans. Sinistre.",
                              "Там кромешная тьма. Жутковато.",
                              "Da drin ist es stockfinster. Unheimlich.",
                              "里面一片漆黑。真吓人。",
                              "Ahí dentro está oscuro como boca de lobo. Da escalofríos.",
                              "Está um breu lá dentro. Assustador.",
                              "Là dentro è buio pesto. Inquietante.",
                              "中は真っ暗だ。不気味だな。"},
                             3500};

// Refuses 138→149. No other graph row leads to 149, so this one line holds back the whole run
// 149→150→152→153→154. The text names no remedy; keep it that vague in a new translation, or one
// language gives away more than the others.
const Line kCrossingChallenge{{"Getting across will be a challenge.",
                               "Traverser ne va pas être une mince affaire.",
                               "Перебраться на ту сторону будет непросто.",
                               "Da hinüberzukommen wird eine Herausforderung.",
                               "要过去可不容易。",
                               "Cruzar al otro lado será todo un reto.",
                               "Atravessar vai ser um desafio.",
                               "Attraversare sarà una bella sfida.",
                               "向こうへ渡るのは一苦労だ。"},
                              3500};

// First of two refusals for the same exit, 141→142. It asks how the door opens, so it must give
// way to kDoorClosesTooSoon once the player has found out. The choice between them is made by the
// move; the two constants know nothing of each other.
const Line kDoorHasNoHandle{{"The door has no handle. How does it open?",
                             "La porte n'a pas de poignée. Comment s'ouvre-t-elle ?",
                             "У двери нет ручки. Как же она открывается?",
                             "Die Tür hat keinen Griff. Wie geht sie auf?",
                             "这扇门没有把手。要怎么打开呢？",
                             "La puerta no tiene manija. ¿Cómo se abre?",
                             "A porta não tem maçaneta. Como será que abre?",
                             "La porta non ha maniglia. Come si apre?",
                             "このドアには取っ手がない。どうやって開けるんだ？"},
                            3200};

// Second refusal of 141→142, and the hint that something must prop the door. Spoken too early it
// would give away that the door opens at all. Its 4600 is the longest display time in this file,
// and one time serves all nine languages, so the longest translation must be readable within it.
const Line kDoorClosesTooSoon{{"The door closes before I can reach it. Something has to hold it open.",
                               "La porte se referme avant que je l'atteigne. Il faut quelque chose pour la bloquer.",
                               "Дверь закрывается раньше, чем я до неё добираюсь. Нужно чем-то её подпереть.",
                               "Die Tür schließt sich, bevor ich sie erreiche. Etwas muss sie offen halten.",
                               "我还没走到门就关上了。得有东西把它撑住。",
                               "La puerta se cierra antes de que llegue. Algo tiene que mantenerla abierta.",
                               "A porta fecha antes de eu alcançá-la. Algo precisa mantê-la aberta.",
                               "La porta si chiude prima che io ci arrivi. Qualcosa deve tenerla aperta.",
                               "たどり着く前にドアが閉まってしまう。何かで開けたままにしないと。"},
                              4600};

// Refuses 156→157. The words "anything more" suppose the player is done with the tackle box, so
// the line would mislead in an earlier state. The way on from 156 does not depend on 157: the
// handler scene156Shore changes 156 to 181.
const Line kLakeFrozen{{"I don't need anything more from the tackle box. The lake is frozen anyway.",
                        "Je n'ai plus besoin de rien dans la boîte de pêche. Le lac est gelé de toute façon.",
                        "Из рыболовного ящика мне больше ничего не нужно. Озеро всё равно замёрзло.",
                        "Aus dem Angelkasten brauche ich nichts mehr. Der See ist ohnehin zugefroren.",
                        "钓具箱里已经没有我需要的东西了。反正湖也结冰了。",
                        "Ya no necesito nada de la caja de pesca. Total, el lago está congelado.",
                        "Não preciso de mais nada da caixa de pesca. O lago está congelado, afinal.",
                        "Non mi serve altro dalla cassetta da pesca. Tanto il lago è ghiacciato.",
                        "もう釣り道具箱に用はない。どうせ湖は凍っている。"},
                       3400};

// Refuses 208→209 once the panel there has served its purpose. It is the counterpart of
// kSeriousDoor, spoken in the same location: one supposes the bunker door open, the other shut, so
// at any moment at most one of them is true.
const Line kBunkerAlreadyOpen{{"The bunker door is open already. No point in messing with the electric panel.",
                               "La porte du bunker est déjà ouverte. Inutile de toucher au tableau électrique.",
                               "Дверь бункера уже открыта. Нет смысла возиться с электрощитом.",
                               "Die Bunkertür ist schon offen. Es hat keinen Sinn, am Schaltkasten herumzuspielen.",
                               "地堡的门已经开了。没必要再去摆弄配电板。",
                               "La puerta del búnker ya está abierta. No tiene sentido tocar el panel eléctrico.",
                               "A porta do bunker já está aberta. Não adianta mexer no painel elétrico.",
                               "La porta del bunker è già aperta. Inutile armeggiare con il quadro elettrico.",
                               "掩蔽壕の扉はもう開いている。配電盤をいじる意味はない。"},
                              4400};

// Spoken by a named exit, 230→235, and not by a graph row, so findMove(230, 235) gives nullptr for
// it. scene230OutsideDoor joins the same two locations, which is why the text blames the garage
// door in particular and not the way out in general.
const Line kGarageDoorClosed{{"The garage door is closed.",
                              "La porte du garage est fermée.",
                              "Ворота гаража закрыты.",
                              "Das Garagentor ist zu.",
                              "车库门关着。",
                              "La puerta del garaje está cerrada.",
                              "A porta da garagem está fechada.",
                              "La porta del garage è chiusa.",
                              "ガレージの扉は閉まっている。"},
                             3200};

// Refuses 167→168 until the player has slept. The bed is the handler change 167→d1, and the dream
// returns by d4→167, so the player ends up in front of this same exit again afterwards. The hint
// has to name the bed, since the exit itself does not lead there.
const Line kSleepFirst{{"That bed looks tempting. Better get some sleep first.",
                        "Ce lit a l'air tentant. Mieux vaut d'abord dormir un peu.",
                        "Кровать так и манит. Сначала лучше выспаться.",
                        "Das Bett sieht verlockend aus. Ich sollte erst einmal schlafen.",
                        "那张床看起来真诱人。还是先睡一觉吧。",
                        "Esa cama tiene buena pinta. Mejor duermo un poco primero.",
                        "Essa cama parece convidativa. Melhor dormir um pouco primeiro.",
                        "Quel letto è invitante. Meglio dormire un po' prima.",
                        "あのベッドは魅力的だ。まずは一眠りしよう。"},
                       3400};

// Refuses 177→178 after the wheel has been lowered; the text states that as a fact, so it fits no
// earlier state. A break between two of these strings needs its comma: without it C++ joins the
// neighbours into one text and every later language moves up a place.
const Line kLeaveTheWheel{{"The water wheel is lowered. Better leave the device alone now.",
                           "La roue à aubes est abaissée. Mieux vaut ne plus toucher au mécanisme.",
                           "Водяное колесо опущено. Лучше больше не трогать механизм.",
                           "Das Wasserrad ist abgesenkt. Ich lasse die Vorrichtung jetzt besser in Ruhe.",
                           "水车已经放下来了。最好别再碰那个装置。",
                           "La rueda hidráulica está bajada. Mejor no tocar más el mecanismo.",
                           "A roda d'água está abaixada. Melhor deixar o mecanismo em paz.",
                           "La ruota idraulica è abbassata. Meglio lasciare stare il congegno.",
                           "水車はもう下ろしてある。装置には触らないほうがいい。"},
                          4000};

// Refuses 231→223. It supposes the garage door is open, the opposite of kGarageDoorClosed, so the
// two belong to opposite states of that door. The reason given is the player's own caution, and
// the text does not say that anything is locked or broken.
const Line kKeepGarageOpen{{"Better keep the garage door open.",
                            "Mieux vaut laisser la porte du garage ouverte.",
                            "Лучше оставить ворота гаража открытыми.",
                            "Das Garagentor lasse ich besser offen.",
                            "车库门最好还是开着。",
                            "Mejor dejar abierta la puerta del garaje.",
                            "Melhor deixar a porta da garagem aberta.",
                            "Meglio lasciare aperta la porta del garage.",
                            "ガレージの扉は開けたままにしておこう。"},
                           4200};

// Spoken by the named exit scene208BunkerDoor, 208→215, while the door is shut. It says a key
// alone will not do, which keeps the player from expecting the drop-a-key answer that fits
// kSturdyDoorLocked. kBunkerAlreadyOpen takes over in 208 once the door is open.
const Line kSeriousDoor{{"That's a serious door. It will take more than a key to open it.",
                         "C'est une porte sérieuse. Il faudra plus qu'une clé pour l'ouvrir.",
                         "Серьёзная дверь. Одним ключом её не открыть.",
                         "Das ist eine ernsthafte Tür. Um sie zu öffnen, braucht es mehr als einen Schlüssel.",
                         "这扇门可不简单。光靠钥匙是打不开的。",
                         "Es una puerta seria. Hará falta algo más que una llave para abrirla.",
                         "É uma porta e tanto. Vai ser preciso mais do que uma chave para abri-la.",
                         "È una porta seria. Servirà più di una chiave per aprirla.",
                         "頑丈な扉だ。鍵だけでは開けられそうにない。"},
                        4400};

// Shared by three moves, 69→70, 69→71 and 69→72, so the text must not say which lock is meant. It
// speaks of "the others", which supposes that some are still unsolved. The Russian verb is in the
// masculine past, so the speaker is a man in the languages that mark it.
const Line kLockSolved{{"I've solved this lock. I should work on the others.",
                        "J'ai déjà ouvert ce cadenas. Je devrais m'occuper des autres.",
                        "Этот замок я уже открыл. Надо заняться остальными.",
                        "Dieses Schloss habe ich gelöst. Ich sollte mich um die anderen kümmern.",
                        "这把锁已经解开了。该去弄其他的了。",
                        "Este candado ya lo he resuelto. Debería ocuparme de los otros.",
                        "Já resolvi este cadeado. Devo cuidar dos outros.",
                        "Questo lucchetto l'ho già risolto. Dovrei occuparmi degli altri.",
                        "この錠はもう解いた。他のに取りかかろう。"},
                       2900};

// Refuses 6→7, a Special move. A constant like this one would be private to its file by default;
// the extern declaration in lines.hpp, included above, makes it visible to others. A new line
// therefore needs its declaration there as well as its text here.
const Line kKeepPowerOn{{"Better keep the power on for now.",
                         "Mieux vaut laisser le courant pour l'instant.",
                         "Пока лучше не отключать питание.",
                         "Den Strom lasse ich besser erst einmal an.",
                         "暂时还是让电通着吧。",
                         "Mejor dejar la corriente encendida por ahora.",
                         "Melhor deixar a energia ligada por enquanto.",
                         "Per ora meglio lasciare la corrente accesa.",
                         "今は電源を入れたままにしておこう。"},
                        2900};

// Refuses 16→36, whose row is marked Drop: the key the text asks for can be dropped on the door.
// This is the only graph row into 36, and 36 leads on to 37, 38 and 40, so the hint matters for a
// good part of the game.
const Line kSturdyDoorLocked{{"It's locked. A sturdy door like this needs a key.",
                              "C'est fermé à clé. Une porte aussi solide demande une clé.",
                              "Заперто. Для такой крепкой двери нужен ключ.",
                              "Abgeschlossen. Eine so massive Tür braucht einen Schlüssel.",
                              "锁上了。这么结实的门得用钥匙。",
                              "Está cerrada con llave. Una puerta tan robusta necesita una llave.",
                              "Está trancada. Uma porta tão robusta precisa de uma chave.",
                              "È chiusa a chiave. Una porta così robusta richiede una chiave.",
                              "鍵がかかっている。こんな頑丈な扉には鍵が要る。"},
                             3400};

// Refuses 164→167, a Special move that is also a drop target. The text only implies that a key is
// needed. This is the single graph row into 167; the other way in is the return from the dream,
// d4→167, which can only follow an earlier visit.
const Line kCabinLocked{{"Whoever lived here locked up before leaving.",
                         "Celui qui vivait ici a tout fermé à clé avant de partir.",
                         "Кто бы здесь ни жил, уходя, он всё запер.",
                         "Wer auch immer hier gewohnt hat, hat vor dem Gehen abgeschlossen.",
                         "住在这里的人离开前把门锁上了。",
                         "Quien viviera aquí cerró con llave antes de irse.",
                         "Quem morava aqui trancou tudo antes de sair.",
                         "Chiunque abitasse qui ha chiuso a chiave prima di andarsene.",
                         "ここの住人は出ていく前に鍵をかけていったようだ。"},
                        3400};

// Refuses 232→234. Its neighbour 232→233 is likewise Special and a drop target, so an item dropped
// in 232 can meet either move. Only the state of the car is told here, with no hint at what opens
// it.
const Line kCarLocked{{"The car is locked.",
                       "La voiture est verrouillée.",
                       "Машина заперта.",
                       "Das Auto ist abgeschlossen.",
                       "车锁着。",
                       "El coche está cerrado con llave.",
                       "O carro está trancado.",
                       "L'auto è chiusa a chiave.",
                       "車には鍵がかかっている。"},
                      3200};

// First of four lines for one exit, 197→212, and the only one that is praise instead of a hint. It
// supposes the shot has been fired and has hit, so it comes last in the order of events, although
// it stands first here.
const Line kNiceShot{{"Nice shot, if I say so myself.",
                      "Joli tir, si je puis me permettre.",
                      "Отличный выстрел, скажу без ложной скромности.",
                      "Guter Schuss, wenn ich das so sagen darf.",
                      "好枪法，我自己都这么觉得。",
                      "Buen tiro, aunque esté mal que yo lo diga.",
                      "Belo tiro, modéstia à parte.",
                      "Bel colpo, modestia a parte.",
                      "我ながら見事な一撃だ。"},
                     3500};

// Spoken for 197→212 when the crossbow has no string. It shares its display time of 4000 with
// kCrossbowNoArrows, and the wording differs only in what is lacking. Which is spoken when both
// are lacking depends on the order of the move's branches, not on this file.
const Line kCrossbowNoString{{"The crossbow is no use without its string.",
                              "L'arbalète ne sert à rien sans sa corde.",
                              "Без тетивы от арбалета никакого толку.",
                              "Ohne Sehne ist die Armbrust nutzlos.",
                              "没有弦的弩毫无用处。",
                              "La ballesta no sirve de nada sin su cuerda.",
                              "A besta não serve para nada sem a corda.",
                              "La balestra non serve a nulla senza la corda.",
                              "弦がなければこのクロスボウは役に立たない。"},
                             4000};

// The counterpart of kCrossbowNoString, for a crossbow that lacks something to shoot. The German
// text says "Bolzen", bolts, where the other languages say arrows, so the translations follow the
// usage of each language and are not word for word.
const Line kCrossbowNoArrows{{"The crossbow is of little use without arrows.",
                              "L'arbalète ne sert pas à grand-chose sans flèches.",
                              "Без стрел от арбалета мало проку.",
                              "Ohne Bolzen nützt die Armbrust wenig.",
                              "没有箭，弩也派不上什么用场。",
                              "La ballesta sirve de poco sin flechas.",
                              "A besta serve de pouco sem flechas.",
                              "La balestra serve a poco senza frecce.",
                              "矢がなければクロスボウはあまり役に立たない。"},
                             4000};

// The opening hint for 197→212: it points out the bag and asks how to get it down, without naming
// the crossbow. The later lines of the group take that idea for granted, so this one suits the
// state before the player has it.
const Line kHangingBag{{"How long has that bag been hanging up there? And how do I get it down?",
                        "Depuis combien de temps ce sac est-il suspendu là-haut ? Et comment le faire descendre ?",
                        "Сколько же эта сумка там висит? И как её достать?",
                        "Wie lange hängt die Tasche wohl schon da oben? Und wie bekomme ich sie herunter?",
                        "那个包在上面挂了多久了？我该怎么把它弄下来？",
                        "¿Cuánto tiempo lleva esa bolsa colgada ahí arriba? ¿Y cómo la bajo?",
                        "Há quanto tempo essa bolsa está pendurada lá em cima? E como eu a tiro de lá?",
                        "Da quanto tempo è appesa lassù quella borsa? E come faccio a tirarla giù?",
                        "あの鞄はいつからあそこにぶら下がっているんだ？どうやって下ろそう？"},
                       4400};

// Spoken in 191 while the gondola is on the far side. The crossing itself is the named exit
// scene191Otherside, 191→194, with scene191GoTo194 as its timed second step, so there is no graph
// row to look up for it. Its way back is refused by kGondolaNotAgain.
const Line kGondolaFarSide{{"The gondola looks sound. Is there a way to bring it over here?",
                            "La nacelle a l'air solide. Y a-t-il un moyen de la faire venir jusqu'ici ?",
                            "Гондола выглядит надёжной. Как бы подогнать её сюда?",
                            "Die Gondel sieht solide aus. Gibt es eine Möglichkeit, sie herüberzuholen?",
                            "缆车看起来还挺结实。有什么办法能把它弄过来吗？",
                            "La góndola parece en buen estado. ¿Habrá forma de traerla hasta aquí?",
                            "A gôndola parece firme. Será que tem como trazê-la até aqui?",
                            "La gondola sembra solida. C'è un modo per farla arrivare fin qui?",
                            "ゴンドラはしっかりしていそうだ。こっちへ引き寄せる方法はないだろうか？"},
                           4500};

// The back button's refusal in 65, which makes the named exit 245→65 a one-way door. The graph
// agrees: its only row out of 65 goes on to 66. The line gives a decision and not an obstacle, so
// the player has no reason to look for a key.
const Line kNotGoingBackIn{{"I'm not going back in there. That door stays closed.",
                            "Je ne retourne pas là-dedans. Cette porte reste fermée.",
                            "Я туда не вернусь. Эта дверь останется закрытой.",
                            "Da gehe ich nicht wieder hinein. Die Tür bleibt zu.",
                            "我可不回那里面去了。那扇门就让它关着吧。",
                            "No pienso volver ahí dentro. Esa puerta se queda cerrada.",
                            "Não vou voltar lá para dentro. Essa porta fica fechada.",
                            "Là dentro non ci torno. Quella porta resta chiusa.",
                            "あそこへは戻らない。あの扉は閉めたままにしておく。"},
                           3600};

// The back button's refusal in 167, which lasts only until the player has the coat, so the text
// hints at something to find in the cabin. The Portuguese "aquecido" is masculine like the Russian
// verb in kLockSolved; keep the speaker's gender the same in new texts.
const Line kColderOutside{{"It's got colder outside. Something in this cabin might keep me warm.",
                           "Il fait plus froid dehors. Quelque chose dans cette cabane pourrait me tenir chaud.",
                           "Снаружи похолодало. Может, в этой хижине найдётся что-нибудь тёплое.",
                           "Draußen ist es kälter geworden. Vielleicht hält mich etwas in dieser Hütte warm.",
                           "外面变冷了。这间小屋里也许有能让我保暖的东西。",
                           "Fuera hace más frío. Quizá haya algo en esta cabaña que me abrigue.",
                           "Esfriou lá fora. Talvez haja algo nesta cabana que me mantenha aquecido.",
                           "Fuori fa più freddo. Forse in questa baita c'è qualcosa che mi tenga al caldo.",
                           "外は寒くなってきた。この小屋に何か暖を取れるものがあるかもしれない。"},
                          3600};

// The back button's refusal in 194, after the crossing. Together with scene191Otherside it makes
// 191→194 a one-way trip, so whatever is needed from the near side must be taken along. The text
// supposes exactly one crossing, which holds as long as the return stays refused.
const Line kGondolaNotAgain{{"The gondola barely made it across once. It would be foolish to risk it again.",
                             "La nacelle a tout juste tenu la traversée. Ce serait folie de retenter le coup.",
                             "Гондола едва выдержала одну переправу. Рисковать снова было бы глупо.",
                             "Die Gondel hat es einmal gerade so hinübergeschafft. Es noch einmal zu wagen, wäre dumm.",
                             "缆车勉强才过来一次。再冒一次险就太蠢了。",
                             "La góndola apenas aguantó una travesía. Sería una locura arriesgarse otra vez.",
                             "A gôndola mal aguentou uma travessia. Seria loucura arriscar de novo.",
                             "La gondola ha retto a malapena una traversata. Sarebbe folle riprovarci.",
                             "ゴンドラは一度渡るのがやっとだった。もう一度賭けるのは愚かだ。"},
                            3200};

// clang-format on

}  // namespace screenview::nav::lines

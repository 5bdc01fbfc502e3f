// The texts of the hint system's spoken lines.
#include "screenview/hints/lines.hpp"

namespace screenview::hints::lines {

// clang-format off
const Line kNotYet{{"I don't think I can solve this yet",
                    "Je ne pense pas pouvoir résoudre ça pour l'instant",
                    "Не думаю, что я пока могу это решить",
                    "Ich glaube, das kann ich noch nicht lösen",
                    "我想我现在还解不开这个",
                    "No creo que pueda resolver esto todavía",
                    "Acho que ainda não consigo resolver isto",
                    "Non credo di poterlo ancora risolvere",
                    "まだこれは解けそうにない"},
                   3200};

// The header's extern declaration is what lets other files link to this constant: a const at
// namespace scope would otherwise stay private to this file, so the include at the top has to
// remain. The texts are told apart by position alone; two swapped strings still compile, and a
// player would then read the wrong language. This hint has a display time of 3900, against 3200
// for the other lines here.
const Line kOpenRedDrawerSlowly{{"I think if I open the red drawer slowly then I can solve this",
                                 "Je pense que si j'ouvre le tiroir rouge lentement, je pourrai résoudre ça",
                                 "Думаю, если медленно открыть красный ящик, я смогу это решить",
                                 "Ich glaube, wenn ich die rote Schublade langsam öffne, kann ich das lösen",
                                 "我想如果慢慢拉开红色抽屉，就能解开这个",
                                 "Creo que si abro el cajón rojo despacio podré resolver esto",
                                 "Acho que se eu abrir a gaveta vermelha devagar consigo resolver isto",
                                 "Credo che se apro lentamente il cassetto rosso potrò risolverlo",
                                 "赤い引き出しをゆっくり開ければ解けそうだ"},
                                3900};

// The bridge is the one at location 112, where the far side comes into view through the
// binoculars, so the hint points back to something the player looks at from a distance. The
// trailing dots follow each script's habit: three full stops in the European texts, a doubled
// ellipsis in Chinese and a single one in Japanese.
const Line kLicensePlate{{"The car across the collapsed bridge had an interesting license plate...",
                          "La voiture de l'autre côté du pont effondré avait une plaque d'immatriculation intéressante...",
                          "У машины за обрушенным мостом был интересный номерной знак...",
                          "Das Auto hinter der eingestürzten Brücke hatte ein interessantes Nummernschild...",
                          "断桥对面那辆车的车牌很有意思……",
                          "El coche al otro lado del puente derrumbado tenía una matrícula interesante...",
                          "O carro do outro lado da ponte desabada tinha uma placa interessante...",
                          "L'auto oltre il ponte crollato aveva una targa interessante...",
                          "崩れた橋の向こうの車のナンバープレートが気になる…"},
                         3200};

// Shares location 178 with kUseThePapers. This line sends the player back to the cabin to put the
// papers in order, while the other takes the papers as ready to use; a change to how papers or
// cabin are worded in one should be carried over to the other.
const Line kRearrangeThePapers{{"I should try to rearrange the papers in the wooden cabin",
                                "Je devrais essayer de réarranger les papiers dans la cabane en bois",
                                "Надо попробовать переложить бумаги в деревянной хижине",
                                "Ich sollte versuchen, die Papiere in der Holzhütte neu anzuordnen",
                                "我应该试着在木屋里重新排列那些纸片",
                                "Debería intentar reordenar los papeles en la cabaña de madera",
                                "Eu deveria tentar reorganizar os papéis na cabana de madeira",
                                "Dovrei provare a riordinare i fogli nella capanna di legno",
                                "木の小屋で紙を並べ直してみるべきだ"},
                               3200};

// Unlike the hints above, which are the character's own thoughts, this one is an instruction.
// French, Russian, German and Spanish use the familiar singular form, so a new translation should
// keep that tone.
const Line kUseThePapers{{"Use the papers from the cabin to solve this",
                          "Utilise les papiers de la cabane pour résoudre ça",
                          "Используй бумаги из хижины, чтобы решить это",
                          "Nutze die Papiere aus der Hütte, um das zu lösen",
                          "用小屋里的纸片来解开这个",
                          "Usa los papeles de la cabaña para resolver esto",
                          "Use os papéis da cabana para resolver isto",
                          "Usa i fogli della capanna per risolverlo",
                          "小屋の紙を使って解こう"},
                         3200};

// Built on the same sentence as kUseThePapers: the closing words match in all nine languages, and
// just the object and its place differ. Keep the two in step when rewording either.
const Line kUseThePoster{{"Use the poster in the medical room to solve this",
                          "Utilise l'affiche de l'infirmerie pour résoudre ça",
                          "Используй плакат в медпункте, чтобы решить это",
                          "Nutze das Poster im Sanitätsraum, um das zu lösen",
                          "用医务室里的海报来解开这个",
                          "Usa el póster de la sala médica para resolver esto",
                          "Use o pôster da sala médica para resolver isto",
                          "Usa il poster dell'infermeria per risolverlo",
                          "医務室のポスターを使って解こう"},
                         3200};
// clang-format on

}  // namespace screenview::hints::lines

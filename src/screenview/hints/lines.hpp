// The spoken lines of the hint system, nine languages each in the fixed order (English, French,
// Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese), with their display times.
#pragma once
#include "screenview/frame/screenview.hpp"

namespace screenview::hints::lines {

// Puzzle locations.
extern const Line kNotYet;               // clues or parts of the puzzle not yet found
extern const Line kOpenRedDrawerSlowly;  // 73
extern const Line kLicensePlate;         // 117
extern const Line kRearrangeThePapers;   // 178
extern const Line kUseThePapers;         // 178
extern const Line kUseThePoster;         // 224

// Progress hints shared by several acts, each act showing it for its own time: on to places not yet
// visited.
inline const TextSet kExploreFurther{
    "I should keep exploring. There must be more further on.",
    "Je devrais continuer à explorer. Il doit y avoir autre chose plus loin.",
    "Надо исследовать дальше. Впереди должно быть что-то ещё.",
    "Ich sollte weiter erkunden. Weiter vorn gibt es sicher mehr.",
    "我该继续探索，前面一定还有别的东西。",
    "Debería seguir explorando. Tiene que haber algo más adelante.",
    "Devia continuar explorando. Deve haver mais coisas adiante.",
    "Dovrei continuare a esplorare. Più avanti dev'esserci dell'altro.",
    "もっと探索しよう。この先にまだ何かあるはずだ。"};

}  // namespace screenview::hints::lines

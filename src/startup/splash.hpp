// The first scenes: the blank `beginview` and the logo splash `companyview`.
#pragma once

namespace startup {
void registerFirstScenes();
}

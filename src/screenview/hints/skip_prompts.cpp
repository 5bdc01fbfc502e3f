// Skip prompts and completion callbacks: both end in the puzzle's own auto-complete, reached through
// the slot of the puzzle's location, so that a group of another location in that slot (the player has
// moved on) is left alone.
#include "screenview/hints/hints.hpp"
#include "screenview/locations/location.hpp"

namespace screenview::hints {

namespace {

// clang-format off
const TextSet kTitle{"Skip puzzle", "Passer l'énigme", "Пропустить головоломку", "Rätsel überspringen",
                     "跳过谜题", "Saltar el puzle", "Pular o quebra-cabeça", "Salta l'enigma",
                     "パズルをスキップ"};
const TextSet kMessage{"Are you sure you want to skip the puzzle?",
                       "Voulez-vous vraiment passer l'énigme ?",
                       "Вы уверены, что хотите пропустить головоломку?",
                       "Möchtest du das Rätsel wirklich überspringen?",
                       "确定要跳过这个谜题吗？",
                       "¿Seguro que quieres saltarte el puzle?",
                       "Tem certeza de que deseja pular o quebra-cabeça?",
                       "Sei sicuro di voler saltare l'enigma?",
                       "本当にパズルをスキップしますか？"};
const TextSet kYes{"Yes", "Oui", "Да", "Ja", "是", "Sí", "Sim", "Sì", "はい"};
const TextSet kNo{"No", "Non", "Нет", "Nein", "否", "No", "Não", "No", "いいえ"};
// clang-format on

// The padlock of 18 asks in slightly other English words; the other languages read as everywhere.
constexpr int kThatWordingLocation = 18;
TextSet messageAt(int location) {
    TextSet message = kMessage;
    if (location == kThatWordingLocation) message.en = "Are you sure that you want to skip the puzzle?";
    return message;
}

void autoCompletePuzzleAt(int location) {
    if (auto puzzle = puzzleAt(location)) puzzle->autoComplete();
}

}  // namespace

void sceneAutoComplete(int location) {
    engine::alerts().show(getStringByLanguage(kTitle), getStringByLanguage(messageAt(location)),
                          {getStringByLanguage(kYes), getStringByLanguage(kNo)},
                          [location](const engine::AlertEvent& e) {
                              if (screenExists()) sceneAutoCompletePrompt(location, e);
                          });
}

void sceneAutoCompletePrompt(int location, const engine::AlertEvent& event) {
    if (event.action != engine::AlertEvent::Action::Clicked || event.index != 1) return;
    autoCompletePuzzleAt(location);
}

void sceneHintComplete(int location) { autoCompletePuzzleAt(location); }

}  // namespace screenview::hints

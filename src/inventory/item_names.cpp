// Item display names: what the item label shows when an item is selected, in the player's language,
// and the screen's `imageNameToItemLabelName`, which also records the selected item.
#include "inventory/item_names.hpp"

#include <vector>

#include "inventory/inventory.hpp"

namespace inventory {

namespace {

// Nine texts each: English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese.
const std::vector<ItemName> kItemNames = {
    {{"magnet_item.png"},
     {"Magnet", "Aimant", "Магнит", "Magnet", "磁鐵", "Imán", "Íman", "Magnete", "磁石"}},
    {{"arrows_item.png"},
     {"Arrows", "Flèches", "Стрелы", "Pfeile", "箭", "Flechas", "Flechas", "Frecce", "矢"}},
    {{"bandage_item.png"},
     {"Medical Bandage", "Bandage médical", "Медицинский бинт", "Medizinischer Verband", "医用绷带",
      "Venda médica", "Ligadura médica", "Benda medica", "医療用包帯"}},
    {{"binos_item.png"},
     {"Binoculars", "Jumelles", "Бинокль", "Fernglas", "双筒望远镜", "Prismáticos", "Binóculos", "Binocolo",
      "双眼鏡"}},
    {{"boltcutters_item.png"},
     {"Bolt Cutters", "Coupe-boulons", "Болторез", "Bolzenschneider", "断线钳", "Cortapernos",
      "Corta-cadeados", "Tronchesi", "ボルトカッター"}},
    {{"bonesaw_item.png"},
     {"Medical Saw", "Scie médicale", "Медицинская пила", "Medizinische Säge", "医用锯", "Sierra médica",
      "Serra médica", "Sega medica", "医療用のこぎり"}},
    {{"bucket_item.png"}, {"Bucket", "Seau", "Ведро", "Eimer", "水桶", "Cubo", "Balde", "Secchio", "バケツ"}},
    {{"bucketoil_item.png"},
     {"Bucket of Oil", "Seau d'huile", "Ведро масла", "Eimer mit Öl", "一桶油", "Cubo de aceite",
      "Balde de óleo", "Secchio d'olio", "油の入ったバケツ"}},
    {{"cachekey_item.png"}, {"Key", "Clé", "Ключ", "Schlüssel", "钥匙", "Llave", "Chave", "Chiave", "鍵"}},
    {{"camp_box_knob_item.png"},
     {"Metallic Knob", "Bouton métallique", "Металлическая ручка", "Metallknauf", "金属旋钮", "Pomo metálico",
      "Maçaneta metálica", "Pomello metallico", "金属のつまみ"}},
    {{"carkeys_item.png"},
     {"Car Keys", "Clés de voiture", "Ключи от машины", "Autoschlüssel", "车钥匙", "Llaves del coche",
      "Chaves do carro", "Chiavi dell'auto", "車の鍵"}},
    {{"chain_item.png"},
     {"Short Chain", "Chaîne courte", "Короткая цепь", "Kurze Kette", "短链条", "Cadena corta",
      "Corrente curta", "Catena corta", "短い鎖"}},
    {{"chisel_item.png"},
     {"Chisel", "Burin", "Зубило", "Meißel", "凿子", "Cincel", "Cinzel", "Scalpello", "のみ"}},
    {{"cleaningsol_item.png"},
     {"Cleaning Solution", "Solution nettoyante", "Чистящий раствор", "Reinigungslösung", "清洁剂",
      "Solución limpiadora", "Solução de limpeza", "Soluzione detergente", "洗浄液"}},
    {{"crank_item.png"},
     {"Hand Crank", "Manivelle", "Заводная рукоятка", "Handkurbel", "手摇曲柄", "Manivela", "Manivela",
      "Manovella", "ハンドクランク"}},
    {{"crossbow_and_string_item.png"},
     {"Crossbow", "Arbalète", "Арбалет", "Armbrust", "弩", "Ballesta", "Besta", "Balestra", "クロスボウ"}},
    {{"crossbow_full_item.png"},
     {"Crossbow with Arrows", "Arbalète avec flèches", "Арбалет со стрелами", "Armbrust mit Pfeilen",
      "带箭的弩", "Ballesta con flechas", "Besta com flechas", "Balestra con frecce", "矢付きのクロスボウ"}},
    {{"crossbow_item.png"},
     {"Crossbow without String", "Arbalète sans corde", "Арбалет без тетивы", "Armbrust ohne Sehne",
      "没有弦的弩", "Ballesta sin cuerda", "Besta sem corda", "Balestra senza corda", "弦のないクロスボウ"}},
    {{"crossbowstring_item.png"},
     {"String", "Corde", "Тетива", "Sehne", "弓弦", "Cuerda", "Corda", "Corda", "弦"}},
    {{"crowbar_item.png"},
     {"Crowbar", "Pied-de-biche", "Лом", "Brecheisen", "撬棍", "Palanca", "Pé de cabra", "Piede di porco",
      "バール"}},
    {{"excavatorkeys_item.png"},
     {"Set of Keys", "Trousseau de clés", "Связка ключей", "Schlüsselbund", "一串钥匙", "Juego de llaves",
      "Molho de chaves", "Mazzo di chiavi", "鍵の束"}},
    {{"firewood_item.png"},
     {"Firewood", "Bois de chauffage", "Дрова", "Brennholz", "柴火", "Leña", "Lenha", "Legna da ardere",
      "薪"}},
    {{"fishing_rod_string_magnet_item.png"},
     {"Fishing Rod", "Canne à pêche", "Удочка", "Angelrute", "钓鱼竿", "Caña de pescar", "Cana de pesca",
      "Canna da pesca", "釣り竿"}},
    {{"fishinghook_item.png"},
     {"Fish Hook", "Hameçon", "Рыболовный крючок", "Angelhaken", "鱼钩", "Anzuelo", "Anzol", "Amo da pesca",
      "釣り針"}},
    {{"fishingrod_item.png"},
     {"Fishing Rod", "Canne à pêche", "Удочка", "Angelrute", "钓鱼竿", "Caña de pescar", "Cana de pesca",
      "Canna da pesca", "釣り竿"}},
    {{"fishingrod_string_item.png"},
     {"Fishing Rod", "Canne à pêche", "Удочка", "Angelrute", "钓鱼竿", "Caña de pescar", "Cana de pesca",
      "Canna da pesca", "釣り竿"}},
    {{"fishingstring_item.png"},
     {"Fishing Line", "Ligne de pêche", "Леска", "Angelschnur", "钓鱼线", "Sedal", "Linha de pesca", "Lenza",
      "釣り糸"}},
    {{"fuse_item.png"},
     {"Explosive Fuse", "Mèche explosive", "Взрывной фитиль", "Zündschnur", "导火索", "Mecha explosiva",
      "Rastilho", "Miccia esplosiva", "導火線"}},
    {{"gasmask_item.png"},
     {"Gas Mask", "Masque à gaz", "Противогаз", "Gasmaske", "防毒面具", "Máscara de gas", "Máscara de gás",
      "Maschera antigas", "ガスマスク"}},
    {{"gear1_item.png", "gear2_item.png", "gear3_item.png", "gear4_item.png"},
     {"Small Gear", "Petit engrenage", "Маленькая шестерня", "Kleines Zahnrad", "小齿轮", "Engranaje pequeño",
      "Engrenagem pequena", "Piccolo ingranaggio", "小さな歯車"}},
    {{"hammer_item.png"},
     {"Hammer", "Marteau", "Молоток", "Hammer", "锤子", "Martillo", "Martelo", "Martello", "ハンマー"}},
    {{"hammerchisel_item.png"},
     {"Hammer and Chisel", "Marteau et burin", "Молоток и зубило", "Hammer und Meißel", "锤子和凿子",
      "Martillo y cincel", "Martelo e cinzel", "Martello e scalpello", "ハンマーとのみ"}},
    {{"hexkey_item.png"},
     {"Hex Key", "Clé hexagonale", "Шестигранный ключ", "Inbusschlüssel", "六角扳手", "Llave hexagonal",
      "Chave sextavada", "Chiave esagonale", "六角レンチ"}},
    {{"jerrycan_item.png"},
     {"Filled Gas Canister", "Jerrican d'essence plein", "Полная канистра бензина", "Voller Benzinkanister",
      "装满汽油的油桶", "Bidón de gasolina lleno", "Galão de gasolina cheio", "Tanica di benzina piena",
      "満タンのガソリン缶"}},
    {{"keyornamental_item.png"},
     {"Ornamental Key", "Clé ornementale", "Узорный ключ", "Verzierter Schlüssel", "装饰钥匙",
      "Llave ornamental", "Chave ornamentada", "Chiave ornamentale", "装飾された鍵"}},
    {{"ladder_item.png"},
     {"Broken Ladder", "Échelle cassée", "Сломанная лестница", "Kaputte Leiter", "坏梯子", "Escalera rota",
      "Escada partida", "Scala rotta", "壊れたはしご"}},
    {{"ladderlever_item.png"},
     {"Lever", "Levier", "Рычаг", "Hebel", "拉杆", "Palanca", "Alavanca", "Leva", "レバー"}},
    {{"lightbulbblack_item.png"},
     {"Black Light Bulb", "Ampoule à lumière noire", "Лампа чёрного света", "Schwarzlichtbirne", "黑光灯泡",
      "Bombilla de luz negra", "Lâmpada de luz negra", "Lampadina a luce nera", "ブラックライト電球"}},
    {{"lightbulbnormal_item.png"},
     {"Lightbulb", "Ampoule", "Лампочка", "Glühbirne", "灯泡", "Bombilla", "Lâmpada", "Lampadina", "電球"}},
    {{"lighter_fluid_item.png"},
     {"Lighter Fluid", "Essence à briquet", "Жидкость для зажигалок", "Feuerzeugbenzin", "打火机油",
      "Líquido para encendedor", "Fluido de isqueiro", "Liquido per accendini", "ライターオイル"}},
    {{"lockpick_item.png"},
     {"Lockpick Kit", "Kit de crochetage", "Набор отмычек", "Dietrich-Set", "开锁工具包", "Kit de ganzúas",
      "Kit de gazuas", "Kit di grimaldelli", "ピッキングツール"}},
    {{"matches_item.png"},
     {"Box of Matches", "Boîte d'allumettes", "Коробок спичек", "Streichholzschachtel", "一盒火柴",
      "Caja de cerillas", "Caixa de fósforos", "Scatola di fiammiferi", "マッチ箱"}},
    {{"mazecard_item.png"},
     {"Card", "Carte", "Карточка", "Karte", "卡片", "Tarjeta", "Cartão", "Carta", "カード"}},
    {{"mrpipe_item.png"},
     {"Pipe Piece", "Morceau de tuyau", "Кусок трубы", "Rohrstück", "一段管子", "Trozo de tubería",
      "Pedaço de cano", "Pezzo di tubo", "パイプの破片"}},
    {{"oldkey_item.png"},
     {"Old Key", "Clé", "Ключ", "Schlüssel", "钥匙", "Clave", "Chave", "Chiave", "キー"}},
    {{"padlock_item.png"},
     {"Open Padlock", "Cadenas ouvert", "Открытый замок", "Offenes Vorhängeschloss", "打开的挂锁",
      "Candado abierto", "Cadeado aberto", "Lucchetto aperto", "開いた南京錠"}},
    {{"paper1_item.png", "paper2_item.png", "paper3_item.png", "paper4_item.png"},
     {"Torn Piece of Paper", "Morceau de papier déchiré", "Обрывок бумаги", "Zerrissenes Stück Papier",
      "撕碎的纸片", "Trozo de papel roto", "Pedaço de papel rasgado", "Pezzo di carta strappato",
      "破れた紙切れ"}},
    {{"pickaxe_item.png"},
     {"Mining Pickaxe", "Pioche de mineur", "Шахтёрская кирка", "Spitzhacke", "矿镐", "Pico de minero",
      "Picareta de mineiro", "Piccone da minatore", "採掘用つるはし"}},
    {{"rag_item.png"},
     {"Rag", "Chiffon", "Тряпка", "Lappen", "抹布", "Trapo", "Trapo", "Straccio", "ぼろ布"}},
    {{"saw_item.png"},
     {"Hand Saw", "Scie à main", "Ножовка", "Handsäge", "手锯", "Serrucho", "Serrote", "Sega a mano",
      "手のこぎり"}},
    {{"screwdriver_item.png"},
     {"Screwdriver", "Tournevis", "Отвёртка", "Schraubenzieher", "螺丝刀", "Destornillador", "Chave de fenda",
      "Cacciavite", "ドライバー"}},
    {{"shovel_item.png"},
     {"Shovel", "Pelle", "Лопата", "Schaufel", "铁锹", "Pala", "Pá", "Pala", "シャベル"}},
    {{"stick_item.png"}, {"Stick", "Bâton", "Палка", "Stock", "木棍", "Palo", "Pau", "Bastone", "棒"}},
    {{"string_magnet_item.png"},
     {"Fishing Line with Magnet", "Ligne de pêche avec aimant", "Леска с магнитом", "Angelschnur mit Magnet",
      "带磁铁的钓鱼线", "Sedal con imán", "Linha de pesca com íman", "Lenza con magnete",
      "磁石付きの釣り糸"}},
    {{"tape_item.png"},
     {"Duct Tape", "Ruban adhésif", "Изолента", "Klebeband", "胶带", "Cinta adhesiva", "Fita adesiva",
      "Nastro adesivo", "ダクトテープ"}},
    {{"tnt_item.png"},
     {"Barrel of TNT", "Baril de TNT", "Бочка с тротилом", "Fass mit TNT", "一桶炸药", "Barril de TNT",
      "Barril de TNT", "Barile di TNT", "TNTの樽"}},
    {{"tntfuse_item.png"},
     {"TNT and fuse", "TNT", "Бочка ТНТ", "TNT", "炸药桶", "TNT", "TNT", "TNT", "爆薬"}},
    {{"torch_item.png"},
     {"Torch", "Torche", "Факел", "Fackel", "火把", "Antorcha", "Tocha", "Torcia", "たいまつ"}},
    {{"torchgas_item.png"},
     {"Torch Doused in Gas", "Torche imbibée d'essence", "Факел, пропитанный бензином",
      "Mit Benzin getränkte Fackel", "浸了汽油的火把", "Antorcha empapada en gasolina",
      "Tocha embebida em gasolina", "Torcia imbevuta di benzina", "ガソリンに浸したたいまつ"}},
    {{"torchlit_item.png"},
     {"Burning Torch", "Torche allumée", "Горящий факел", "Brennende Fackel", "燃烧的火把",
      "Antorcha encendida", "Tocha acesa", "Torcia accesa", "燃えているたいまつ"}},
    {{"trainpipe_item.png"},
     {"Metal Pipe", "Tuyau en métal", "Металлическая труба", "Metallrohr", "金属管", "Tubo de metal",
      "Cano de metal", "Tubo di metallo", "金属パイプ"}},
    {{"waterkey_item.png"},
     {"Rusty Key", "Clé rouillée", "Ржавый ключ", "Rostiger Schlüssel", "生锈的钥匙", "Llave oxidada",
      "Chave enferrujada", "Chiave arrugginita", "錆びた鍵"}},
    {{"woodpieces_item.png"},
     {"Wooden Pieces", "Morceaux de bois", "Деревянные детали", "Holzstücke", "木块", "Piezas de madera",
      "Peças de madeira", "Pezzi di legno", "木片"}},
    {{"wrench_item.png"},
     {"Wrench", "Clé à molette", "Гаечный ключ", "Schraubenschlüssel", "扳手", "Llave inglesa",
      "Chave inglesa", "Chiave inglese", "レンチ"}},
    {{"xray_card1_item.png", "xray_card2_item.png"},
     {"See-Through Paper", "Papier transparent", "Прозрачная бумага", "Durchsichtiges Papier", "透明纸",
      "Papel transparente", "Papel transparente", "Carta trasparente", "透ける紙"}},
};

// Scans the table from the top and returns the first entry that lists the image, so if an image
// stood in two entries the earlier one would win. The pointer leads into kItemNames itself, which
// is const and lives as long as the program, so a caller may keep it but must not free it.
const ItemName* entryFor(const std::string& image) {
    for (const auto& entry : kItemNames) {
        // One entry can stand for several pictures, such as the four gears, the four paper pieces
        // and the two x-ray cards. "gear3_item.png" matches on the third name of its entry and
        // yields the same pointer as "gear1_item.png", so the shared text is kept once.
        for (const char* name : entry.images) {
            // The std::string on the left makes this a comparison of characters; two const char*
            // values would compare addresses. The match is exact, so the suffix counts:
            // "magnet_item.png" is found, while "magnet_item", the form the inventory bar's query
            // API uses, is not.
            if (image == name) return &entry;
        }
    }
    // An unknown image, the empty string included, ends here, because no entry lists an empty
    // name. Callers must test for null before they read the entry.
    return nullptr;
}

}  // namespace

// Hands out the table itself, not a copy, in the same order that entryFor searches. The vector is
// filled during static initialisation, so code in another source file must not call this from its
// own static initialisers, where the table may not be built yet.
const std::vector<ItemName>& itemNames() { return kItemNames; }

// Finds the entry by image name, then picks the text for the language. An image without an entry
// gives nullopt, which leaves the choice of a fallback to the caller. The result is for display
// and cannot identify an item: "fishingrod_item.png" and "fishingrod_string_item.png" both give
// "Fishing Rod" in English, and "cachekey_item.png" and "oldkey_item.png" are both "Clé" in
// French.
std::optional<std::string> itemDisplayName(const std::string& itemImageName, screenview::Language language) {
    const ItemName* entry = entryFor(itemImageName);
    if (!entry) return std::nullopt;
    // The returned optional holds a string of its own, so the caller may keep or change it without
    // touching the table.
    return entry->name.in(language);
}

}  // namespace inventory

namespace screenview {

namespace {

// Location 254 is shown with its hatch puzzle running.
bool hatchPuzzleShown() {
    // The state is tested first, so the group is looked up only while the scene is 254. The state
    // holds the location as text, hence "254" here and the number 254 in the lookup below.
    if (!screenview::stateIs("scene", "254")) return false;
    const auto g = screenview::locationGroup(254);
    // The group pointer must be tested before its fields are read, since the scene state alone
    // does not prove that a group is there. The field's presence is what counts here; its value is
    // not looked at.
    return g && g->fields.has("scene254Puzzle");
}

}  // namespace

// Does more than translate: it stores the selection, reports it to the hatch puzzle when that is
// shown, and then returns the label text. Code that only wants an item's name should call
// inventory::itemDisplayName, because a call here replaces the selected item. With the puzzle
// shown, "magnet_item.png" is stored, the puzzle is told true, and an English player gets
// "Magnet".
std::string imageNameToItemLabelName(const std::string& itemImageName) {
    // The image name is stored, not the translated text, so later comparisons with the selected
    // item do not depend on the language. It is stored even when the table has no entry for it.
    // Nothing here tests screenExists(), so call this only while a screen is running.
    screen().selectedItemName = itemImageName;
    // The result of the comparison is passed on for whichever item is chosen, so a wrong item
    // reports false instead of leaving an earlier true in place: magnet then rag sends true, then
    // false. The whole name must match, so "string_magnet_item.png", the line with the magnet tied
    // on, also sends false. Outside the puzzle the call is skipped.
    if (hatchPuzzleShown()) scene254SetIsGoodItemPressed(itemImageName == "magnet_item.png");
    // The language is read at each call, so a change of language shows from the next selection on,
    // while text already returned stays as it was. An image without an entry comes back as its own
    // name, for example "foo_item.png", so the caller receives a string in either case.
    return inventory::itemDisplayName(itemImageName, currentLanguage()).value_or(itemImageName);
}

}  // namespace screenview

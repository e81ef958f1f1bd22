/*
 * Supplies random display names from a list of strings held by one shared settings object. The
 * constructor fills the list with the built-in names, and GetRandomNickname() reads it through
 * instance(), so a draw sees whatever the list holds at that moment. RegisterType() describes the
 * same list to the reflection registry. Draws leave no trace in the object, so the same name can
 * come up twice in a row.
 */
#include "HalvornTools/Core/NicknameGenerator.h"

#include "HalvornTools/Utils/UtilsRandom.h"

namespace HalvornTools {

// The number of entries sets the odds, while their order has no effect on a uniform draw.
// "Thunder" stands once among the weather names and twice more at the end, so it is three times as
// likely as "Kodiak", which is listed once; "Tank" has two entries and is twice as likely.
// Removing repeats as a tidy-up would therefore change how often names appear. An entry is one
// whole string: "Doc / Doctor" is drawn with its slash and both words, not as a choice between two
// names.
NicknameGenerator::NicknameGenerator()
    : options{
        "Crusher", "Bonebreaker", "Ironjaw", "Hammer", "Sledge", "Razor", "Tank", "Bulldozer", "Wrecker",
        "Brick", "Knuckles", "Spike", "Steel", "Grit", "Rampage", "Havoc", "Mayhem", "Brawler", "Bruiser",
        "Skullcrusher", "Deadeye", "Blade", "Fang", "Viper", "Ghost", "Shadow", "Reaper", "Outlaw", "Renegade",
        "Rebel", "Maverick", "Rogue", "Bandit", "Desperado", "Gunslinger", "Ironside", "Stonewall", "Rock",
        "Boulder", "Granite", "Flint", "Chainsaw", "Buzzsaw", "Nitro", "Dynamite", "TNT", "Torpedo", "Rocket",
        "Bullet", "Cannonball", "Juggernaut", "Titan", "Goliath", "One-Eye", "Number 9", "Unit 7", "X", "Z",
        "J.D.", "T-Bone",
        "Wolf", "Lone Wolf", "Grizzly", "Bear", "Kodiak", "Panther", "Jaguar", "Cougar", "Puma", "Lynx",
        "Bobcat", "Tiger", "Lion", "Leopard", "Cheetah", "Hyena", "Jackal", "Coyote", "Fox", "Badger",
        "Wolverine", "Mongoose", "Cobra", "Python", "Rattlesnake", "Mamba", "Scorpion", "Tarantula",
        "Black Widow", "Hornet", "Wasp", "Mosquito", "Piranha", "Shark", "Great White", "Barracuda", "Orca",
        "Stingray", "Octopus", "Kraken", "Falcon", "Hawk", "Eagle", "Condor", "Vulture", "Raven", "Crow",
        "Owl", "Buzzard", "Rhino", "Buffalo", "Bison", "Bull", "Stallion", "Mustang", "Bronco", "Ram", "Mule",
        "Gorilla", "T-Rex",
        "MVP", "Rookie", "Slugger", "Southpaw", "Ace", "Closer", "Heater", "Fastball", "Curveball",
        "Knuckleball", "Screwball", "Slider", "Pinch Hitter", "Grand Slam", "Homer", "Home Run", "Big Hitter",
        "Bunt", "Shortstop", "Catcher", "Pitcher", "Batboy", "Bullpen", "Dugout", "Line Drive", "Fly Ball",
        "Foul Ball", "Strikeout", "Triple Play", "Double Play", "Walk-Off", "Clutch", "Quarterback", "QB",
        "Linebacker", "Tight End", "Wide Receiver", "Running Back", "Kicker", "Punter", "Safety", "Cornerback",
        "Two-Point", "All-Star", "No. 1",
        "Doc / Doctor", "Professor", "Prof.", "Sheriff", "Deputy", "Marshal", "Ranger", "Detective",
        "Inspector", "Agent", "Spy", "Cop", "Trucker", "Mechanic", "Grease Monkey", "Plumber", "Carpenter",
        "Blacksmith", "Butcher", "Baker", "Chef", "Cook", "Farmer", "Cowboy", "Rancher", "Lumberjack", "Miner",
        "Fireman", "Pilot", "Driver", "Racer", "Stuntman", "Courier", "Mailman", "Postman", "Cabbie",
        "Teacher", "Lawyer", "Judge", "Banker", "Accountant", "Surgeon", "Dentist", "Nurse", "Janitor",
        "Sarge / Sergeant", "Private", "Corporal", "Lieutenant", "Lt.", "Major", "Colonel", "General",
        "Admiral", "Commodore", "Commander", "Commando", "Marine", "Paratrooper", "Sniper", "Gunner",
        "Trooper", "Soldier", "Veteran", "Recruit", "Cadet", "Drill Sergeant", "Wingman", "Bomber", "Fighter",
        "Ace Pilot", "Navigator", "Artillery", "Bazooka", "Grenade", "Landmine", "Shrapnel", "Flak", "Bunker",
        "Trench", "Frontline", "Vanguard", "Spearhead", "Battalion", "Brigade", "Platoon", "Squadron",
        "Legion", "Centurion", "Warlord",
        "Robin Hood", "Little John", "Merlin", "King Arthur", "Lancelot", "Galahad", "Beowulf", "Grendel",
        "Sinbad", "Aladdin", "Ali Baba", "Hercules", "Achilles", "Odysseus", "Thor", "Loki", "Odin", "Zeus",
        "Poseidon", "Hades", "Apollo", "Ares", "Perseus", "Dracula", "Frankenstein", "Van Helsing",
        "Captain Nemo", "Long John Silver", "Peter Pan", "Captain Hook", "Tin Man", "Scarecrow",
        "Cowardly Lion", "Cheshire Cat", "Mad Hatter", "White Rabbit", "Sherlock", "Dr. Watson", "Moriarty",
        "Ichabod", "Headless Horseman", "Rip Van Winkle", "Paul Bunyan", "Pecos Bill", "Big Bad Wolf",
        "Goldilocks", "Rumpelstiltskin", "Cinderella", "Mr. Hyde", "Czar / Tsar",
        "Sir", "Lord", "Lady", "Duke", "Duchess", "Baron", "Baroness", "Count", "Countess", "Earl", "Marquis",
        "Viscount", "Prince", "Princess", "King", "Queen", "Emperor", "Empress", "Majesty", "Your Highness",
        "His Excellency", "Mister", "Madam", "Dame", "Squire", "Noble", "Royal", "Crown Prince", "Archduke",
        "Grand Duke", "Regent", "Chancellor", "Senator", "Friar", "President", "Reverend", "Padre", "Bishop",
        "Cardinal", "Abbot",
        "Thunder", "Lightning", "Storm", "Stormy", "Hurricane", "Tornado", "Twister", "Cyclone", "Typhoon",
        "Monsoon", "Blizzard", "Avalanche", "Hailstorm", "Frost", "Frosty", "Icicle", "Snowman", "Snowball",
        "Sleet", "Drizzle", "Rainmaker", "Thunderbolt", "Gale", "Breeze", "Whirlwind",
        "Texas", "Tex", "Dixie", "Yankee", "Down Under", "Highlander", "Lowlander", "Midwest", "Down South",
        "Up North", "Far East", "Wild West", "Outback", "Aussie", "Kiwi", "Brit", "Jersey", "Cajun", "Bayou",
        "Prairie",
        "Meatball", "Hot Dog", "Burger", "Espresso", "Taco", "Burrito", "Root Beer", "Jalapeno", "Chili",
        "Pepper", "Pickle", "Potato", "Milkshake", "Tater Tot", "French Fry", "Pretzel", "Lemonade", "Waffle",
        "Pancake", "Biscuit", "Muffin", "Cupcake", "Cookie", "Brownie", "Donut", "Cinnamon Roll", "Hot Cocoa",
        "Pudding", "Jelly Bean", "Coffee", "Lollipop", "Candy", "Candy Cane", "Marshmallow", "Caramel",
        "Toffee",
        "Tank", "Razor", "Ghost", "Viper", "Outlaw", "Maverick", "Rocket", "Nitro", "Wolf", "Grizzly", "Cobra",
        "Shark", "Falcon", "Eagle", "Bull", "Mustang", "Ace", "Slugger", "Rookie", "Quarterback", "MVP",
        "Doc / Doctor", "Sheriff", "Cowboy", "Trucker", "Mechanic", "Sarge / Sergeant", "General", "Major",
        "Sniper", "Commander", "Merlin", "Robin Hood", "Hercules", "Dracula", "Sherlock", "Duke", "Baron",
        "King", "Tornado", "Blizzard", "Texas", "Meatball", "Cupcake", "Pretzel",
        "Thunder", "Thunder",
    }
{
}

// The result is the caller's own string, so changing it does not touch the list. Nothing here
// keeps names unique: a caller that needs different names for several opponents has to compare
// them and draw again itself.
std::optional<std::string> NicknameGenerator::GetRandomNickname()
{
    // A static method has no object of its own, so the list has to come from the shared instance.
    // The local name hides the member of the same name, and binding by reference avoids copying
    // every string for a single draw.
    const auto& options = instance().options;
    // Checked before the draw, since an empty list has no element to pick. The missing result is
    // distinct from an empty name: an entry "" in the list would be returned as a string of length
    // zero.
    if (options.empty()) return std::nullopt;
    return Utils::RandomElement(options);
}

// RegisterCoreTypes() does not include this type, so its description depends on a separate call to
// this method.
void NicknameGenerator::RegisterType(Reflect::Registry& registry)
{
    // Makes a repeated call harmless: the class is described once in each registry passed in, and
    // later calls return here.
    if (registry.Find<NicknameGenerator>()) return;
    // The two strings are the registered names and do not follow the C++ identifiers. Renaming the
    // member leaves "options" as it is, while editing the string breaks the match with data that
    // uses the old name.
    registry.Class<NicknameGenerator>("HalvornTools.NicknameGenerator").Field("options", &NicknameGenerator::options);
}

} // namespace HalvornTools

// The general calendar of 1962 on fixed dates, one row a celebration, in
// date order. A row with no readings of its own takes its common's.
#include "tables.h"

namespace eng {

namespace {
constexpr const char *W = "white", *R = "red", *V = "violet", *B = "black";
}

const saint sanctoral[] = {
	{1, 14, "01-14", "S. Hilarii Episcopi Confessoris Ecclesiae Doctoris", "St Hilary, Bishop, Confessor and Doctor of the Church", 3, W, 0, nullptr, nullptr, "C4a"},
	{3, 19, "03-19", "S. Joseph Sponsi B. M. V. Confessoris", "St Joseph, Spouse of the Blessed Virgin Mary, Confessor", 1, W, 0, "Eccli 45:1-6", "Matt 1:18-21", nullptr},
	{5, 1, "05-01", "S. Joseph Opificis", "St Joseph the Worker", 1, W, 0, "Col 3:14-15, 17, 23-24", "Matt 13:54-58", nullptr},
	{6, 29, "06-29", "Ss. Petri et Pauli Apostolorum", "Ss Peter and Paul, Apostles", 1, R, F_APOSTLE, "Act 12:1-11", "Matt 16:13-19", nullptr},
	{8, 14, "08-14", "In Vigilia Assumptionis B. M. V.", "Vigil of the Assumption", 2, V, F_VIGIL, "Eccli 24:23-31", "Luc 11:27-28", nullptr},
	{11, 2, "11-02", "In Commemoratione Omnium Fidelium Defunctorum", "The Commemoration of All the Faithful Departed", 1, B, F_SOULS, "1 Cor 15:51-57", "Joann 5:25-29", nullptr},
	{12, 8, "12-08", "In Conceptione Immaculata Beatae Mariae Virginis", "The Immaculate Conception of the Blessed Virgin Mary", 1, W, F_MARY, "Prov 8:22-35", "Luc 1:26-28", nullptr},
};
const size_t nsanctoral = sizeof sanctoral / sizeof sanctoral[0];

} // namespace eng

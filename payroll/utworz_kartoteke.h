// The month's card file of the chosen list: every active employee of the person
// file computed and written as one card record.
#pragma once

namespace trelvin {

// "Utwórz kar&Totekę": asks, re-reads the settings and writes the card file
// <SciezkaDanych>\<SkrotPlatnika>\karta\<SkrotListy><OkresListy>.dta.
void UtworzKartoteke();

}  // namespace trelvin

// The settlement file's person blocks on any contribution set: every record read
// from the bytes gets its contribution, benefits and health-only blocks as the
// set's writer writes them, at this year's rates. A value its field cannot hold
// stops the person's block with the refusal, as it stops the writer; the
// file written is lines each ended by CR LF, with no other CR or LF in any field.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/global_state.h"
#include "common/wartosci_stawek.h"
#include "fuzz/fuzz_support.h"
#include "platform/record_file.h"
#include "records/rekord_rcp.h"
#include "social_insurance/bloki_kedu.h"
#include "social_insurance/kedu.h"

namespace {

using namespace trelvin;

// The contribution rates and bases of a recent year, so that the blocks' sums
// are those of a real set.
WartosciStawek Rates() {
  WartosciStawek rates;
  rates.StawkaEmerytalna = 0.0976;
  rates.StawkaRentowa = 0.015;
  rates.StawkaRentowaPracodawcy = 0.065;
  rates.StawkaChorobowa = 0.0245;
  rates.StawkaWypadkowa = 0.0167;
  rates.StawkaKasyChorych = 0.09;
  rates.KwPodstZDRwlasciciela = 4242.38;
  rates.KwPodstZUSswiadczSoc = 3000.0;
  return rates;
}

void SetPayer() {
  RodzajPlatnika = "P";
  GrupaOtwartejListy = "n";
}

void WriteBlocks(PlikKEDU& file, const RekordRCP& record) {
  static const WartosciStawek rates = Rates();
  int step = 0;
  ZapiszBlokiRCA(file, record, rates, step);
  ZapiszLinieRSA(file, record);
  if (MaBlokRZA(record, rates))
    ZapiszBlokRZA(file, record, rates);
}

// Whether every CR and LF of the text stands in a CR LF pair ending a line.
bool BreaksOnlyAtLineEnds(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n')
      return false;
    if (text[at] == '\r') {
      if (at + 1 == text.size() || text[at + 1] != '\n')
        return false;
      ++at;
    }
  }
  return text.empty() || text.ends_with("\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetPayer();
  const std::string set = fuzz::PathOf("rcp.dta");
  const std::string written = fuzz::PathOf("blocks.kdu");
  fuzz::WriteBytes(set, fuzz::AsText(data, size));
  {
    platform::RecordReader in(set);
    PlikKEDU file(written);
    fuzz::Tolerate([&] {
      while (!in.Eof()) {
        const RekordRCP record = CzytajRekordRCP(in);
        try {
          WriteBlocks(file, record);
        } catch (const PoleZaDuzeKEDU&) {
        }
      }
    });
    file.Close();
  }
  fuzz::Require(BreaksOnlyAtLineEnds(fuzz::ReadBytes(written)),
                "the settlement file breaks lines only at their ends");
  return 0;
}

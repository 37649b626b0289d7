// Reading and rewriting a person file of 10,000 employees (41 items each, one per
// line, framed by "<Poczatek>" and "<koniec>"), as the list windows do.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/pomiary.h"
#include "platform/record_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEmployees = 10000;
constexpr int kTextFields = 38;  // every field but the free field 28 and the numbers 39, 40

// One employee's person record in memory.
struct Person {
  // Entries that SamplePerson leaves unset stay empty but are still written, so a record has 41
  // items whatever its content.
  std::string texts[kTextFields];
  platform::Variant pole28;
  double status = 0;
  double number = 0;
};

const char* const kSurnames[] = {"KOWALSKI", "NOWAK", "WÓJCIK", "ŻÓŁKIEWSKA", "DĄBROWSKI"};
const char* const kGroups[] = {"a", "n", "p", "u"};
const char* const kTowns[] = {"Łódź", "Kraków", "Gdańsk", "Świętochłowice", "Zielona Góra"};

Person SamplePerson(int i) {
  Person p;
  p.texts[0] = "<Poczatek>";
  p.texts[1] = kSurnames[i % 5];
  p.texts[2] = i % 2 ? "JAN" : "MAŁGORZATA";
  // The LL suffix is needed because the value does not fit in 32 bits; adding i keeps it distinct
  // for each employee, up to 80010122344 for i = 9999.
  p.texts[4] = std::to_string(80010112345LL + i);
  p.texts[7] = "011000";
  p.texts[9] = "15-03-1980";
  p.texts[14] = kTowns[i % 5];
  p.texts[15] = "ul. Piotrkowska";
  p.texts[16] = std::to_string(i % 200 + 1);
  p.texts[21] = "  1  1";
  p.texts[22] = kGroups[i % 4];
  p.texts[33] = "POLSKIE";
  p.texts[34] = "01-09-2008X          ";
  p.texts[37] = "<koniec>";
  // The free item takes three forms in turn: i = 0 leaves it as constructed, i = 1 stores the
  // number 0.25 and i = 2 the text "wolne".
  if (i % 3 == 1)
    p.pole28 = i * 0.25;
  if (i % 3 == 2)
    p.pole28 = "wolne";
  p.status = 1 + i % 2;
  p.number = i + 1;
  return p;
}

// Fields 1-27 are texts 0-26, field 28 the free item, fields 29-38 texts 27-36,
// fields 39 and 40 the numbers and field 41 text 37.
void WritePerson(platform::RecordWriter& writer, const Person& p) {
  for (int f = 0; f < 27; ++f)
    writer.Write(p.texts[f]);
  writer.Write(p.pole28);
  for (int f = 27; f < 37; ++f)
    writer.Write(p.texts[f]);
  writer.Write(p.status);
  writer.Write(p.number);
  writer.Write(p.texts[37]);
}

// Must take the items in exactly the order WritePerson puts them, since one item too many or too
// few would shift every later record.
void ReadPerson(platform::RecordReader& reader, Person& p) {
  for (int f = 0; f < 27; ++f)
    reader.Input(p.texts[f]);
  reader.Input(p.pole28);
  for (int f = 27; f < 37; ++f)
    reader.Input(p.texts[f]);
  reader.Input(p.status, p.number, p.texts[37]);
}

// A temporary folder holding the person file, removed when the program ends.
class PersonFile {
 public:
  PersonFile() {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string; the
    // result is then the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "trelvin-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      std::abort();
    folder_ = pattern;
    platform::RecordWriter writer(Path("ADM.per"));
    for (int i = 0; i < kEmployees; ++i)
      WritePerson(writer, SamplePerson(i));
  }
  ~PersonFile() { fs::remove_all(folder_); }

  // Joins with a backslash, as the program's data paths do, while the destructor hands the plain
  // folder name to the filesystem library.
  std::string Path(const std::string& name) const { return folder_ + "\\" + name; }

 private:
  std::string folder_;
};

// The file is built on the first call and shared by both benchmarks, which call this before their
// loops so that building it is not timed.
const PersonFile& SharedPersonFile() {
  static const PersonFile file;
  return file;
}

void ReadPersonFile(benchmark::State& state) {
  const PersonFile& file = SharedPersonFile();
  Person person;
  for (auto _ : state) {
    platform::RecordReader reader(file.Path("ADM.per"));
    while (!reader.Eof())
      ReadPerson(reader, person);
    // Keeps the compiler from dropping the reads as unused work.
    benchmark::DoNotOptimize(person.number);
  }
}
BENCHMARK(ReadPersonFile)->Unit(benchmark::kMillisecond);

void RewritePersonFile(benchmark::State& state) {
  const PersonFile& file = SharedPersonFile();
  Person person;
  for (auto _ : state) {
    platform::RecordReader reader(file.Path("ADM.per"));
    // The copy goes to a second name, so ADM.per stays the same input for each iteration.
    platform::RecordWriter writer(file.Path("Tymcz.per"));
    while (!reader.Eof()) {
      ReadPerson(reader, person);
      WritePerson(writer, person);
    }
    // Closing inside the loop counts the finishing of the copy in the measured time.
    writer.Close();
  }
}
BENCHMARK(RewritePersonFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}

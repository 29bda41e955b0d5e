#pragma once
// References under random edits. A seeded generator makes a part of 5 to 30 workbench features on a block
// (bosses, rounded bosses of lines and arcs, rings, pockets, holes, through slots, holes sketched in the
// block's profile, bodies joined, cut or intersected, solid user features, boxes extruded from a surface along
// a line, fillets and chamfers on its corners) with, beside it, a geometrical set of a point, a line, a plane,
// an open sketch and the surface swept from it and translated. It takes references to faces, edges and
// vertices, and edits the part: changes a dimension, moves or adds a sketch element, moves a datum, inserts a
// feature upstream, reorders, deactivates and reactivates, splits a referenced face, saves and opens. After
// each update every reference is judged by the geometry the generator knows from the construction, never by
// the naming:
//   right  it gives its element (or the element's pieces), or the element is gone and it carries an error;
//   wrong  it gives something else without an error;
//   lost   the element is there and the reference carries an error.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Soak {

struct Tally {
  long references = 0;
  long wrong = 0;
  long lost = 0;
  /// Judged references whose element was gone, and which carried their error as they should.
  long gone = 0;
  long parts = 0;
  long edits = 0;
  /// Edits whose update the kernel refused: the part ends there, and they are counted apart.
  long refused = 0;
  /// The refused updates by the kernel's reason, so that a failure of another kind shows.
  std::map<std::string, long> refusals;
  /// How many references were lost or wrong, by what they referred to and the edit before.
  std::map<std::string, long> faults;
  /// Each failure in words: the seed, the edits of its part and what the reference gave.
  std::vector<std::string> failures;

  void Add(const Tally& other);
};

struct Options {
  std::uint64_t seed = 1;
  int parts = 1;
  /// Edits of each part.
  int edits = 12;
  /// Where saved parts go.
  std::string folder;
  /// Prints each edit and judgement.
  bool verbose = false;
};

/// Makes, edits and judges `options.parts` parts, the first from `options.seed`, the next from the seeds
/// after it.
Tally Run(const Options& options);

}  // namespace Soak

#pragma once
// References under random edits. A seeded generator makes a part of 5 to 30 workbench features on a block
// (bosses, rounded bosses of lines and arcs, rings, pockets, holes, through slots, holes sketched in the
// block's profile, bodies joined, cut or intersected, solid user features, boxes extruded from a surface along
// a line, fillets and chamfers on its corners) with, beside it, a geometrical set of a point, a line, a plane,
// an open sketch and the surface swept from it and translated. It takes references to faces, edges and
// vertices, and edits the part: changes a dimension, moves or adds a sketch element, moves a datum, inserts a
// feature upstream, reorders, deactivates and reactivates, splits a referenced face, saves and opens. Some
// edits make on purpose a situation where references are hard to keep (see Situation), among them updates
// that fail and are then mended.
//
// After each update every reference is judged by geometry alone, never by the naming. The generator knows
// where its element lies: on a carrier (a plane, a cylinder, a line, a circle or a point, moved as the edits
// moved it) within an extent. The cells of the new result that lie on the carrier within the extent are the
// element as it now stands:
//   right      there are some and the reference gives exactly those, or there are none and it carries an
//              error;
//   wrong      it gives anything else without an error;
//   lost       there are some and it carries an error;
//   ambiguous  there are some and its error says it cannot tell its element from another;
//   outside    it gives, without an error, a cell that is not in the result it resolves in: for references
//              on the main body, the part's current result, the body its last shape gives out, which is
//              what the part saves. A cell is in it when it is one of that body's cells, which no
//              geometrical test could tell as surely. Judged after every update, a failed one too.
// After a failed update and after its mend, the references that the part's features take in (a dressing's
// edges, a sketch's or a hole's face) are judged too, by the results the part holds rather than by geometry:
// after the failure each carries its error or gives cells of a result the part holds (where a later solid
// kept its body's current result from its last build, that result and those that build took in and the
// update left as they were), and after the mend each is back without error.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Soak {

/// The situations that edits of their own make on purpose, each tallied apart.
enum class Situation {
  /// A strip cut across a round boss: two edges between the same two faces (the floor and the side, a wall
  /// and the side), two vertices with the same faces around them, two pieces of the cap; and twin copies, a
  /// bar cut in two by a strip or a pocket divided by a ridge, whose caps, walls or floors are congruent
  /// pieces of one face. References are taken on both twins.
  Twins,
  /// A fillet or a chamfer inserted upstream on a referenced edge (a corner of the block, the rim of a
  /// boss): no cell lies where the edge lay any more, and the reference must say so. On an edge that a
  /// dressing downstream already uses, that dressing must fail.
  Consumed,
  /// A pad stacked on a boss, round or square, whose sketch moves until it overhangs (a square one by a
  /// corner first): the foot of the stacked pad, its corners and the rim of the boss keep their place, with a
  /// neighbour that changed along part of their length.
  Overhang,
  /// A strip cut across a round boss down into the block: the boss's side, cap and rim come in pieces that
  /// do not touch, and references made on them before must give all the pieces.
  SplitApart,
  /// A round on a boss's rim that no longer fits once the boss's circle shrinks below its radius: the update
  /// fails at the round, then the radius is made smaller and the update must bring everything back.
  FailedRound,
  /// A chamfer inserted upstream on a block's corner that a dressing downstream dresses, whose only edge it
  /// consumes: the update fails at that dressing, then the chamfer is removed or deactivated and the update
  /// must bring everything back.
  FailedDressing,
  /// A line, an arc or a circle of a profile split in two: the pocket's wall at +x, a rounded boss's arc at
  /// +x, a round boss's circle. References are taken on each piece's face and its two edges along the
  /// profile, on the edge where the pieces meet and on its ends; then edits keep the pieces, move one piece
  /// out (joined to the rest by two lines) or remove one (the gap closed by lines inside the profile).
  SplitLine,
  SplitArc,
  SplitCircle
};
constexpr Situation kSituations[] = {Situation::Twins,      Situation::Consumed,    Situation::Overhang,
                                     Situation::SplitApart, Situation::FailedRound, Situation::FailedDressing,
                                     Situation::SplitLine,  Situation::SplitArc,    Situation::SplitCircle};
const char* NameOf(Situation situation);
/// Whether the library keeps references right under the situation: the short run among the tests makes only
/// these, and the soak's verdict counts only these beside the ordinary edits.
bool Settled(Situation situation);
/// The kind of the judgements made after an update that failed, where the part ends: each reference must
/// carry its error or give cells of the part's current result.
constexpr const char* kAfterRefusal = "after a refusal";
/// The situations of updates made to fail are judged twice, each time under a kind of its own: the
/// situation's name and one of these.
constexpr const char* kAfterFailure = ", after the failure";
constexpr const char* kAfterMend = ", after the mend";
/// The references that the part's features take in (a dressing's edges, a sketch's or a hole's face) are
/// judged after a failed update and after its mend under kinds of their own, tallied apart from the part's
/// references: each carries its error or gives cells of a result that the part holds, and after the mend each
/// is back without error. The situation's name, this, and the phase; after a refusal, kInputsAfterRefusal.
constexpr const char* kInputs = ", feature inputs";
constexpr const char* kInputsAfterRefusal = "feature inputs after a refusal";
/// The situation whose judgements the kind tallies, its feature inputs' too; none for an ordinary edit or after
/// a refusal.
std::optional<Situation> SituationOf(const std::string& kind);
/// Whether judgements tallied under the kind count for the verdict: every ordinary edit, the judgements after
/// a refusal (of the part's references and of its features' inputs) once the library holds them, and the
/// settled situations with their feature inputs.
bool Counts(const std::string& kind);

/// The judgements under one edit kind: references judged after an ordinary edit of the kind, or references
/// on an element that a situation's edit made or changed, whatever edit came after.
struct KindTally {
  long references = 0;
  long wrong = 0;
  long lost = 0;
  long ambiguous = 0;
  long outside = 0;
  /// Judged references whose element was gone, and which carried their error as they should.
  long gone = 0;
  void Add(const KindTally& other);
  /// No reference wrong or outside, and at most one in a thousand lost or ambiguous.
  bool Holds() const { return wrong == 0 && outside == 0 && (lost + ambiguous) * 1000 <= references; }
};

struct Tally {
  long references = 0;
  long wrong = 0;
  long lost = 0;
  long ambiguous = 0;
  long outside = 0;
  /// Judged references whose element was gone, and which carried their error as they should.
  long gone = 0;
  long parts = 0;
  long edits = 0;
  /// Edits whose update the kernel refused: the part ends there, and they are counted apart.
  long refused = 0;
  /// The refused updates by the kernel's reason, so that a failure of another kind shows.
  std::map<std::string, long> refusals;
  /// Edits that a situation asked for and the part could not be given, by what was asked.
  std::map<std::string, long> unmade;
  /// The judgements by edit kind.
  std::map<std::string, KindTally> kinds;
  /// The judgements of every kind that tallies the situation.
  KindTally Of(Situation situation) const;
  /// The errors of lost and ambiguous references, by their sentence.
  std::map<std::string, long> losses;
  /// How many references were lost or wrong, by what they referred to and the edit before.
  std::map<std::string, long> faults;
  /// Each failure in words (the seed, the edits of its part and what the reference gave), the first time
  /// a reference fails in its part, under its fault.
  struct Failure {
    std::string fault, text;
  };
  std::vector<Failure> failures;

  void Add(const Tally& other);
  /// Every kind that counts holds.
  bool Holds() const;
};

struct Options {
  std::uint64_t seed = 1;
  int parts = 1;
  /// Edits of each part.
  int edits = 12;
  /// The situations the edits make; the others are never made.
  std::vector<Situation> situations{std::begin(kSituations), std::end(kSituations)};
  /// Where saved parts go.
  std::string folder;
  /// Prints each edit and judgement.
  bool verbose = false;
};

/// Makes, edits and judges `options.parts` parts, the first from `options.seed`, the next from the seeds
/// after it.
Tally Run(const Options& options);

}  // namespace Soak

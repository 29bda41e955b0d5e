// What the accesses of a real part answer for every element type and every dimension asked: the cells and the
// accesses of each dimension around a face, an edge, a vertex, a border edge and vertex, a wire edge and vertex
// and a domain, and the kind of access each cell or domain decodes to by decode type, by the characteristic
// asked and by the domain it is seen in. A pad gives a box of 100 x 50 x 20, a strip an open surface of 40 x 10 in the
// plane y = 0, a line a wire of one edge from (200, 0, 0) to (260, 0, 0).

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr int kNone = -1;

/// What an access answers for one asked dimension: how many cells, how many accesses and their kind.
struct Answer {
  int cells;
  int accesses;
  int kind;  // kNone when there are no accesses
};

/// A feature's result with the scope it is named in and the factory of that scope's accesses.
struct Named {
  Workbench::Feature feature;
  QORBrpScope* scope = nullptr;
  QORBRepAccessFactory* factory = nullptr;

  explicit Named(Workbench::Feature made) : feature(std::move(made)) {}
  /// Finds the scope and the factory once the part is built.
  void Find() {
    scope = QORMfBRepUtils::GetScopeResultOut(feature.Spec(), 0);
    factory = scope ? QORMfBRepUtils::GetInternalBRepAccessFactory(scope) : nullptr;
  }
  QORTopology_var At(short dimension, const QORMathPoint& point) const {
    const Workbench::Element element = dimension == 2   ? feature.FaceAt(point)
                                       : dimension == 1 ? feature.EdgeAt(point)
                                                        : feature.VertexAt(point);
    return As<QORTopology>(element.cell);
  }
  QORTopology_var Domain() const { return QORTopology_var(feature.Result()->GetDomain(1)); }
  QORTopology_var Volume() const { return QORTopology_var(feature.Result()->GetAllCells(3)[1]); }
  QORIBRepAccess_var Decode(const QORTopology_var& topology, QORMfBRepDecodeType decodeType = MfDecodeDefault,
                            QORMfBRepAccessElementType type = MfElementFromTopology) const {
    return factory->DecodeInScope(topology, scope, type, decodeType, MfSelectDefault, MfSelectInitReuse);
  }
};

class AccessDimensions : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Update();
    for (Named* named : {&pad, &strip, &line}) {
      named->Find();
      ASSERT_TRUE(named->scope && named->factory) << named->feature.Name();
    }
  }

  int KindOf(const QORIBRepAccess_var& access) const {
    return access ? static_cast<int>(access->GetElementType()) : kNone;
  }

  /// How the answers of an access for the dimensions -1 to 4 differ from those expected; -1 asks a domain
  /// for its own dimension, and any other dimension outside vertex to volume gives nothing.
  std::string Differences(const QORIBRepAccess_var& access, const Answer (&expected)[4]) const {
    std::string found;
    const bool domain = access->GetElementType() == MfDomainElement;
    for (int dimension = -1; dimension <= 4; ++dimension) {
      const bool tabled = dimension >= 0 && dimension <= 3;
      const Answer want = tabled                      ? expected[dimension]
                          : dimension == -1 && domain ? Answer{expected[access->GetDimension()].cells, 0, kNone}
                                                      : Answer{0, 0, kNone};
      const QORListValQORBaseUnknown_var accesses = access->GetBRepsOfDimension(dimension);
      Answer got{access->GetCellsOfDimension(dimension).Size(), accesses.Size(), kNone};
      for (const QORBaseUnknown_var& each : accesses) {
        const int kind = KindOf(As<QORIBRepAccess>(each));
        if (got.kind != kNone && got.kind != kind) got.kind = 99;  // mixed kinds
        if (got.kind == kNone) got.kind = kind;
      }
      if (got.cells != want.cells || got.accesses != want.accesses || got.kind != want.kind)
        found += " dimension " + std::to_string(dimension) + ": " + std::to_string(got.cells) + " cells, " +
                 std::to_string(got.accesses) + " accesses of kind " + std::to_string(got.kind) + " instead of " +
                 std::to_string(want.cells) + ", " + std::to_string(want.accesses) + " of kind " +
                 std::to_string(want.kind) + ";";
    }
    return found;
  }

  Workbench::Part part;
  Named pad{part.Pad(Workbench::Rectangle(100, 50), 20)};
  Named strip{part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10)};
  Named line{part.Line({200, 0, 0}, {260, 0, 0})};
};

TEST_F(AccessDimensions, EveryKindOfAccessAnswersTheCellsAndAccessesOfEachDimension) {
  // Counts from the geometry: a face of the box has four edges and four corners, an edge two corners and two
  // faces, a corner three edges and three faces, the box's lump eight corners, twelve edges and six faces; the strip's
  // bottom edge bounds its one face, its corner two edges; the line is one edge between two vertices.
  const struct {
    const char* what;
    QORIBRepAccess_var access;
    int kind;
    Answer byDimension[4];
  } cases[] = {
      {"top face",
       pad.Decode(pad.At(2, {50, 25, 20})),
       MfRSurElement,
       {{4, 4, MfFVertexElement}, {4, 4, MfREdgeElement}, {1, 1, MfRSurElement}, {0, 0, kNone}}},
      {"edge",
       pad.Decode(pad.At(1, {50, 0, 20})),
       MfREdgeElement,
       {{2, 2, MfFVertexElement}, {1, 1, MfREdgeElement}, {2, 2, MfRSurElement}, {0, 0, kNone}}},
      {"corner",
       pad.Decode(pad.At(0, {100, 50, 20})),
       MfFVertexElement,
       {{1, 1, MfFVertexElement}, {3, 3, MfREdgeElement}, {3, 3, MfRSurElement}, {0, 0, kNone}}},
      {"border edge",
       strip.Decode(strip.At(1, {20, 0, 0})),
       MfBorderREdgeElement,
       {{2, 2, MfFVertexElement}, {1, 1, MfBorderREdgeElement}, {1, 1, MfRSurElement}, {0, 0, kNone}}},
      {"border vertex",
       strip.Decode(strip.At(0, {0, 0, 0})),
       MfBorderFVertexElement,
       {{1, 1, MfBorderFVertexElement}, {2, 2, MfWireREdgeElement}, {0, 0, kNone}, {0, 0, kNone}}},
      {"wire edge",
       line.Decode(line.At(1, {230, 0, 0})),
       MfWireREdgeElement,
       {{0, 0, kNone}, {1, 1, MfWireREdgeElement}, {0, 0, kNone}, {0, 0, kNone}}},
      {"wire vertex",
       line.Decode(line.At(0, {200, 0, 0})),
       MfWireFVertexElement,
       {{1, 1, MfWireFVertexElement}, {1, 1, MfWireREdgeElement}, {0, 0, kNone}, {0, 0, kNone}}},
      {"lump",
       pad.Decode(pad.Domain()),
       MfDomainElement,
       {{8, 8, MfFVertexElement}, {12, 12, MfREdgeElement}, {6, 6, MfRSurElement}, {1, 1, MfDomainElement}}},
  };
  for (const auto& [what, access, kind, byDimension] : cases) {
    ASSERT_TRUE(access) << what;
    ASSERT_EQ(KindOf(access), kind) << what;
    EXPECT_EQ(Differences(access, byDimension), "") << what;
  }
}

TEST_F(AccessDimensions, EachDecodeTypeGivesItsKindOfAccessForEveryDimensionOrNone) {
  constexpr int decodeTypes = 5;  // the four decode types and one beyond them
  const struct {
    const char* what;
    const Named& named;
    QORTopology_var topology;
    int byDecodeType[decodeTypes];
  } cases[] = {
      {"corner of the box",
       pad,
       pad.At(0, {0, 0, 20}),
       {MfFVertexElement, MfWireFVertexElement, MfFVertexElement, MfFVertexElement, kNone}},
      {"edge of the box", pad, pad.At(1, {50, 0, 20}), {MfREdgeElement, kNone, MfREdgeElement, MfREdgeElement, kNone}},
      {"face of the box", pad, pad.At(2, {50, 25, 20}), {MfRSurElement, kNone, MfRSurElement, MfRSurElement, kNone}},
      // The box's volume cell has no naming node of its own: no decoder gives it an access.
      {"volume of the box", pad, pad.Volume(), {kNone, kNone, kNone, kNone, kNone}},
      {"lump of the box", pad, pad.Domain(), {MfDomainElement, kNone, kNone, kNone, kNone}},
      {"corner of the strip",
       strip,
       strip.At(0, {0, 0, 0}),
       {MfBorderFVertexElement, MfBorderFVertexElement, MfFVertexElement, MfFVertexElement, kNone}},
      {"bottom edge of the strip",
       strip,
       strip.At(1, {20, 0, 0}),
       {MfBorderREdgeElement, MfWireREdgeElement, MfBorderREdgeElement, MfREdgeElement, kNone}},
      {"end of the line",
       line,
       line.At(0, {200, 0, 0}),
       {MfWireFVertexElement, MfWireFVertexElement, MfFVertexElement, MfFVertexElement, kNone}},
      {"edge of the line",
       line,
       line.At(1, {230, 0, 0}),
       {MfWireREdgeElement, MfWireREdgeElement, MfBorderREdgeElement, MfREdgeElement, kNone}},
  };
  for (const auto& [what, named, topology, byDecodeType] : cases) {
    ASSERT_TRUE(topology) << what;
    for (int decodeType = 0; decodeType < decodeTypes; ++decodeType)
      EXPECT_EQ(KindOf(named.Decode(topology, static_cast<QORMfBRepDecodeType>(decodeType))), byDecodeType[decodeType])
          << what << ", decode type " << decodeType;
  }
}

TEST_F(AccessDimensions, ACharacteristicTypeIsDecodedOnFacesAndTheAxisAlsoOnEdges) {
  const QORTopology_var face = pad.At(2, {50, 25, 20});
  const QORTopology_var edge = pad.At(1, {50, 0, 20});
  const QORTopology_var corner = pad.At(0, {0, 0, 20});
  const struct {
    const char* what;
    QORTopology_var topology;
    QORMfBRepAccessElementType asked;
    int byDecodeType[4];
  } cases[] = {
      {"axis of a face", face, MfAxisElement, {MfAxisElement, kNone, MfAxisElement, MfAxisElement}},
      {"extremity of a face",
       face,
       MfExtremityElement,
       {MfExtremityElement, kNone, MfExtremityElement, MfExtremityElement}},
      {"planar sub-element of a face",
       face,
       MfPlanarSubElementElement,
       {MfPlanarSubElementElement, kNone, MfPlanarSubElementElement, MfPlanarSubElementElement}},
      // The switch of axes on edges is on unless set otherwise; only the default decode type reads it.
      {"axis of an edge", edge, MfAxisElement, {MfAxisElement, kNone, MfREdgeElement, MfREdgeElement}},
      {"extremity of an edge", edge, MfExtremityElement, {MfREdgeElement, kNone, MfREdgeElement, MfREdgeElement}},
      {"axis of a vertex",
       corner,
       MfAxisElement,
       {MfFVertexElement, MfWireFVertexElement, MfFVertexElement, MfFVertexElement}},
  };
  for (const auto& [what, topology, asked, byDecodeType] : cases)
    for (int decodeType = 0; decodeType < 4; ++decodeType)
      EXPECT_EQ(KindOf(pad.Decode(topology, static_cast<QORMfBRepDecodeType>(decodeType), asked)),
                byDecodeType[decodeType])
          << what << ", decode type " << decodeType;
}

TEST_F(AccessDimensions, ACellSeenInADomainDecodesByBothDimensions) {
  const struct {
    const char* what;
    const Named& named;
    QORTopology_var cell;
    QORTopology_var domain;
    int kind;
  } cases[] = {
      {"corner in the lump", pad, pad.At(0, {0, 0, 20}), pad.Domain(), MfFVertexElement},
      {"edge in the lump", pad, pad.At(1, {50, 0, 20}), pad.Domain(), MfREdgeElement},
      {"face in the lump", pad, pad.At(2, {50, 25, 20}), pad.Domain(), MfRSurElement},
      {"volume in the lump", pad, pad.Volume(), pad.Domain(), kNone},
      {"corner in the shell", strip, strip.At(0, {0, 0, 0}), strip.Domain(), MfFVertexElement},
      {"edge in the shell", strip, strip.At(1, {20, 0, 0}), strip.Domain(), MfBorderREdgeElement},
      {"end in the wire", line, line.At(0, {200, 0, 0}), line.Domain(), kNone},
      {"edge in the wire", line, line.At(1, {230, 0, 0}), line.Domain(), MfWireREdgeElement},
      // A face takes no account of the domain: not even one that is none.
      {"face in no domain", pad, pad.At(2, {50, 25, 20}), pad.At(1, {50, 0, 20}), MfRSurElement},
      {"edge in no domain", pad, pad.At(1, {50, 0, 20}), pad.At(1, {50, 0, 20}), kNone},
  };
  for (const auto& [what, named, cell, domain, kind] : cases) {
    ASSERT_TRUE(cell && domain) << what;
    EXPECT_EQ(KindOf(named.factory->DecodeInScopeWithDomain(As<QORCell>(cell), domain, named.scope, MfSelectInitNew)),
              kind)
        << what;
  }
  EXPECT_EQ(KindOf(pad.factory->DecodeInScopeWithDomain(As<QORCell>(pad.At(2, {50, 25, 20})), pad.Domain(), pad.scope,
                                                        MfAxisElement, MfSelectDefault, MfSelectInitNew)),
            MfAxisElement);
}

}  // namespace

// The names under which geometrical sets are shown: their generic label is replaced as their kind asks.

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "NewPartFixture.h"

namespace {

class SetAlias : public NewPart {
 protected:
  /// A geometrical set shown as "Open_body.1", ordered or not.
  QORISpecObject_var Set(bool ordered) {
    const auto set = Make("Open_body", "WFSTool", L"Open_body.1");
    As<QORIWFSTool>(set)->SetType(ordered ? 1 : 0);
    return set;
  }
  static std::string Shown(const QORISpecObject_var& feature) {
    return As<QORIAlias>(feature)->GetAlias().ConvertToChar();
  }
};

}  // namespace

TEST_F(SetAlias, AGeometricalSetIsRelabelledAsItsKindAsks) {
  EXPECT_EQ(Shown(Set(false)), "Geometrical Set.1");
  EXPECT_EQ(Shown(Set(true)), "Ordered Geometrical Set.1");
  {
    const QORScopedLevel noRename("GEOMETRICAL_SET_RENAME", 0);
    EXPECT_EQ(Shown(Set(false)), "Open_body.1");
    EXPECT_EQ(Shown(Set(true)), "ShapeBody.1");
  }
  // A stored alias is not relabelled.
  const auto renamed = Set(false);
  As<QORIAlias>(renamed)->SetAlias(QORUnicodeString(L"Open_body.9"));
  EXPECT_EQ(Shown(renamed), "Open_body.9");
  // Renamed to what it shows, it shows its display name again, relabelled.
  As<QORIAlias>(renamed)->SetAlias(QORUnicodeString(L"Open_body.1"));
  EXPECT_EQ(Shown(renamed), "Geometrical Set.1");
}

// The older search of the last feature that kept a face's connexity, which parts below the graphic-property
// and attribute level of the naming graph's operator run: on a pad's faces seen in the pad's own scope and
// in the scope of a pocket cut after it.

#include <gtest/gtest.h>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

const QORMathPoint kPadTop{10, 10, 20};
const QORMathPoint kPadSide{0, 25, 10};

std::uint32_t NumberOf(const QORBaseUnknown_var& feature) { return QORZvlGNServices::GetDiezele(feature); }

struct LastConnexity {
  HRESULT result = E_UNEXPECTED;
  QORISpecObject_var last, master;
  QORIBRepAccess_var access;
};

class OlderConnexitySearch : public PadAndPocketScopes {
 protected:
  void SetUp() override {
    PadAndPocketScopes::SetUp();
    ASSERT_EQ(QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(QORBaseUnknown_var(), 0, manager),
              S_OK);
  }
  QORIBRepAccess_var Face(const QORMathPoint& point, QORBrpScope* scope) const {
    return QORBRepDecode(As<QORCell>(pad.FaceAt(point).cell), scope);
  }
  /// A configuration at that graphic-property and attribute level; none for a negative one.
  void AtLevel(int level) {
    if (level < 0) return manager->SetConfiguration(nullptr), void();
    const auto configuration = QORMake<QORSoftwareConfiguration>();
    configuration->ForceModification(QORZvlSoftModifGPAndAttrInfra::Id, level);
    manager->SetConfiguration(configuration.Get());
  }
  LastConnexity Ask(const QORIBRepAccess_var& face) {
    manager->SetBRepAccess(QORBaseUnknown_var(face));
    LastConnexity answer;
    answer.result = manager->GetLastConnexityFeature(answer.last, answer.master, answer.access);
    return answer;
  }
  std::uint32_t Pad() const { return NumberOf(QORBaseUnknown_var(pad.Spec())); }

  QORIZviFtrBRepManagerForZVD_var manager;
};

}  // namespace

TEST_F(OlderConnexitySearch, AFaceOfItsOwnFeatureComesBackUnchanged) {
  for (const int level : {-1, 99}) {
    AtLevel(level);
    const QORIBRepAccess_var top = Face(kPadTop, padScope);
    const LastConnexity answer = Ask(top);
    ASSERT_EQ(answer.result, S_OK) << level;
    EXPECT_EQ(NumberOf(QORBaseUnknown_var(answer.last)), Pad()) << level;
    EXPECT_EQ(NumberOf(QORBaseUnknown_var(answer.master)), Pad()) << level;
    EXPECT_EQ(answer.access.Get(), top.Get()) << "the very access, at level " << level;
  }
}

TEST_F(OlderConnexitySearch, AFaceThatALaterFeatureKeptIsFoundAgainInTheFeatureThatMadeIt) {
  AtLevel(99);
  const QORIBRepAccess_var side = Face(kPadSide, pocketScope);
  ASSERT_TRUE(side);
  const LastConnexity answer = Ask(side);
  ASSERT_EQ(answer.result, S_OK);
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(answer.last)), Pad());
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(answer.master)), Pad());
  ASSERT_TRUE(answer.access);
  EXPECT_TRUE(answer.access->IsInScope(padScope));
  EXPECT_TRUE(answer.access->IsSameBRep(Face(kPadSide, padScope)));
}

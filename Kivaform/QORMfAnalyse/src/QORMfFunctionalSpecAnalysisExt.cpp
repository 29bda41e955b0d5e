// The analyser of functional specifications: their children are the features that point at the attributes they
// modify, contributions left out.

#include "Kivaform/QORMfAnalyse/QORMfFunctionalSpecAnalysisExt.h"

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORMetaClass.h"

// Finds the children of a functional specification by listing the mechanical features that point
// at its modified output attributes, then lets the base analysis add to the same list. For a
// parents question only the base analysis contributes.
QOR_REGISTER(QORMfFunctionalSpecAnalysisExt).Kind(2).Extends("FunctionalSpecification").Answers<QORIMfAnalyse>();

using namespace QORMfAnalysisTerms;

HRESULT QORMfFunctionalSpecAnalysisExt::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                                int direct) {
  CheckInsideAnalyse(interfaceName, mode, direct);
  const auto feature = OwnFeature();
  const auto manager = QORMfManagerOf(feature.Get());
  const Question question{interfaceName, list, mode, direct, manager.Get()};
  const auto access = As<QORISpecAttrAccess>(feature);
  if (question.Children() && access) {
    for (const auto& key : QORSpecObjServices::ListAttrKeysModified(access, QORAttr::Out)) {
      if (!key) continue;
      for (const auto& user : access->ListPointingObjects(QORIMechanicalFeature::IID(), 0, key)) {
        // A contribution is no child.
        if (!user || Answer(user.Get(), "QORIContribution")) continue;
        const auto analyser = As<QORIMfAnalyse>(user);
        // The user is visited before it is appended, so what its own analysis adds stands ahead of
        // it in the list. A direct question skips the visit.
        if (direct == 0 && analyser) Visit(*this, analyser.Get(), question, 0);
        // Without a manager no user is appended, though the visit above still takes place. Root
        // components and users whose context reports a cycle are left out too.
        if (manager && !question.IsRootComponent(user.Get()) && ContextOf(analyser.Get()) != QORMfInOutCycleDetection)
          question.AppendAnswer(user.Get());
      }
    }
  }
  QORMfFeatureAnalysisExt::Analyse(interfaceName, list, mode, direct);
  return S_OK;
}

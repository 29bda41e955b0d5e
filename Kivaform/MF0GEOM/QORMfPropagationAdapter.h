#pragma once
// The base of propagation features: every question goes to the super B-rep feature the propagation is
// aggregated under, and a kind says only how it resolves and what it is called. Libraries derive their own
// kinds from it.

#include "Host/Modeler/BRepFeatures/QORIMfPropagation.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPropagationAdapter : public QORIMfPropagation, public QORIDump {
  QOR_CLASS(QORMfPropagationAdapter);

 public:
  /// Questions go through the object model from this extension to the feature it extends.
  QORMfPropagationAdapter();
  /// Questions go to `feature`, which is not counted.
  explicit QORMfPropagationAdapter(QORBaseUnknown* feature);
  QORMfPropagationAdapter(const QORMfPropagationAdapter& other);
  QORMfPropagationAdapter& operator=(const QORMfPropagationAdapter& other);
  ~QORMfPropagationAdapter() override;

  void Init() override {}
  int GetNbInits() override;
  int GetCells(int index, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) override;
  QORBody_var GetBody(QORBrpScope* scope) override;
  int ResolveInitialCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) override;
  QORIMfBRep_var GetInitialBRep() override;
  int IsSolvable(QORBrpScope*, QORMfResolution) override { return 1; }
  /// The initial cells, appended behind what `cells` holds.
  void Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) override;
  QORNamingReference_var GetNamingReference() override;
  QORUnicodeString GetJournalingName() override;
  void Dump(int level) override;
  /// The inputs, appended behind what `cells` holds.
  void ResolveSecours(QORBrpScope* scope, const QORListValQORBaseUnknown_var& inputs,
                      QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) override;
  void ResolveSecondaryInits(QORBrpScope* scope, const QORListValQORBaseUnknown_var& inputs,
                             QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) override;

  /// The father of the feature as a super B-rep feature; throws when the feature has none.
  QORIMfSuperBRepFeature_var GetSuperBRepFeature();
  /// 1 when both propagations have the same journaling name.
  int IsSame(const QORIMfPropagation_var& other) final;

 private:
  void DumpLines();

  QORBaseUnknown* feature_;
};

#pragma once
// Checks or cleans a part's intersection-edge features against the MGN18 naming rule: each edge compares
// the orientation of its body wire with its edges; a clean inverts the impacted features and upgrades the
// edges' version or property. An extension of the late type "QORPrtCont", with no state of its own.

#include "Host/Modeler/BRepFeatures/QORIZviPrtContClean.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZviPrtContCleanExt : public QORIZviPrtContClean {
  QOR_CLASS(QORZviPrtContCleanExt);

 public:
  void CleanAsMGN18(_SEQUENCE_QORBaseUnknown_ptr& features, int* processed, int* inversions,
                    QORListValQORISpecObject_var* list, QORRawCollint* statuses, QORRawCollint* markers) override;
  void CheckAsMGN18(_SEQUENCE_QORBaseUnknown_ptr& features, int* processed,
                    QORListValQORISpecObject_var* list) override;

  /// The four digits of the rule, units first, from the two switches.
  struct RuleDigits {
    int d0 = 0;
    int d1 = 0;
    int d2 = 0;
    int d3 = 0;
    int Rule() const { return d0 + 10 * d1 + 100 * d2; }
  };
  static RuleDigits DigitsOf(int processEdgeFillet, int mayUseRule);

 private:
  enum Mode { Check = 0, Clean = 1 };
  void CleanCheckAsMGN18(int mode, _SEQUENCE_QORBaseUnknown_ptr& features, int* processed, int* inversions,
                         QORListValQORISpecObject_var* list, QORRawCollint* statuses, QORRawCollint* markers);
};

#pragma once
// The comparator of two imports that other libraries use: which elements of the main import the import to
// compare lacks, and which changed their reference naming or their connectivity.
//
//   QORZvrImportComparator comparator;
//   comparator.SetMainFeature(before);
//   comparator.SetFeatureToCompare(after);
//   comparator.SetMode(QORZvrImportComparator::QORZvrComparatorMode(2));
//   comparator.Run();
//   comparator.GetMissingElements(missing);

#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/QORMfReroute/QORZvrComparatorObj.h"

/// The exported facade of one comparison; every method answers E_FAIL when it holds no comparison.
class QORZvrImportComparator : public QORBaseUnknown {
  QOR_CLASS(QORZvrImportComparator);

 public:
  /// 0 the missing elements only; 1 also the elements whose reference naming changed; 2 also those whose
  /// connectivity changed.
  enum QORZvrComparatorMode : int {
    MissingOnly = QORZvrComparatorObj::MissingOnly,
    WithReferenceNaming = QORZvrComparatorObj::WithReferenceNaming,
    WithConnectivity = QORZvrComparatorObj::WithConnectivity
  };

  QORZvrImportComparator();
  QORZvrImportComparator(const QORZvrImportComparator&) = delete;
  QORZvrImportComparator& operator=(const QORZvrImportComparator&) = delete;
  ~QORZvrImportComparator() override;

  HRESULT SetMainFeature(const QORIMechanicalFeature_var& feature);
  HRESULT SetFeatureToCompare(const QORIMechanicalFeature_var& feature);
  HRESULT SetMode(QORZvrComparatorMode mode);
  HRESULT Run();
  HRESULT GetMissingElements(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedConnectivityElementsInMain(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedConnectivityElementsInToCompare(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedReferenceNamingElementsInMain(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedReferenceNamingElementsInToCompare(QORListValQORIBRepAccess_var& elements);

 private:
  QORZvrComparatorObj_var comparison_;
};

#pragma once
// The action that cleans and checks the MGN18 naming problem of a part's intersection edges and reports on
// the edge fillets the correction touched.

#include <memory>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Runs the part container's MGN18 correction over its features, keeps the edge fillets it touched that may
/// need a look (variable radius, relimited by a point on an edge, with blend corners), and writes a report
/// of them as text or XML. The action belongs to its caller; its lists are its own and it is not copied.
class QORMfBrepActionClean {
 public:
  QORMfBrepActionClean();
  virtual ~QORMfBrepActionClean();
  QORMfBrepActionClean(const QORMfBrepActionClean&) = delete;
  QORMfBrepActionClean& operator=(const QORMfBrepActionClean&) = delete;

  HRESULT SetContainer(const QORIContainer_var& container);
  /// Asks for a check pass after the correction.
  HRESULT SetVerificationCheck();
  /// Non-zero: the report also shows whether each fillet is closed.
  void SetAffichageEnSus(int display);

  /// Runs the correction on every feature of the container.
  HRESULT RunCleanMGN18();
  void GetVariousNumbers(int& errors, int& corrections, int& impacted, int& reoriented) const;
  /// Appends the suspicious fillets, with their reorientation values, closed values and categories.
  HRESULT GetResultingSuspiciousFeatures(QORListValQORISpecObject_var& features, QORRawCollint& reorientations,
                                         QORRawCollint& closed, QORRawCollint& categories) const;
  /// One value per suspicious fillet from a comparison with a second part: 1 the geometry differs, 0 not.
  HRESULT AddSupplementarList(const QORRawCollint& values);
  /// Appends the report's lines: mode 0 text, 1 XML. `secondPart` may be empty.
  HRESULT ExportTotalInformation(int mode, const QORUnicodeString& firstPart, const QORUnicodeString& secondPart,
                                 QORListValQORUnicodeString& lines) const;

  /// What a run found: 0 not run (or no clean interface), 1 MGN18 errors, 2 none.
  enum RunState : int { NotRun = 0, ErrorsFound = 1, NoError = 2 };
  /// The categories of suspicious fillets.
  enum Category : int { Unsuspicious = 0, VariableRadius = 1, RelimitingPoint = 2, BlendCorner = 3 };

 protected:
  /// The report line of the suspicious fillet at `index` (from 1).
  HRESULT ExportLocalInformation(int mode, int index, int unused, QORUnicodeString& line) const;
  /// Back to a fresh action: no container, counters and flags 0, no lists.
  void ResetData();

 private:
  /// The suspicious fillets among the features the correction impacted, with their values.
  HRESULT KeepSuspiciousFeatures(const QORListValQORISpecObject_var& impacted, const QORRawCollint& reorientations,
                                 const QORRawCollint& closed);
  /// Writes to the kernel's output what a verification pass still found.
  void TraceVerification(int remaining, const QORListValQORISpecObject_var& still,
                         const QORListValQORISpecObject_var& corrected) const;
  /// The header and counter lines of the report.
  void ExportHeader(int mode, const QORUnicodeString& firstPart, const QORUnicodeString& secondPart, int count,
                    int closed, int reoriented, int differing, QORListValQORUnicodeString& lines) const;
  /// The positions of the suspicious fillets in the order the report lists them.
  std::vector<int> ReportOrder() const;

  int display_ = 0;
  int runState_ = NotRun;
  int verification_ = 0;
  int errors_ = 0;
  int corrections_ = 0;
  int impacted_ = 0;
  int reoriented_ = 0;
  QORIContainer_var container_;
  std::unique_ptr<QORListValQORISpecObject_var> suspicious_;
  std::unique_ptr<QORRawCollint> reorientations_;
  std::unique_ptr<QORRawCollint> closed_;
  std::unique_ptr<QORRawCollint> categories_;
  std::unique_ptr<QORRawCollint> supplementary_;
};

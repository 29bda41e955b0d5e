#pragma once
// Breadcrumbs and raises: the host's record of what failed where. When nobody listens, a breadcrumb costs
// one test; tests listen through a recorder, since many outcomes show nowhere else.
//
//   constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::SetProcTranslateRule"};
//   if (!report) return trail.Fail(3001);
//   return trail.Guard(9199, [&] { return CompactSelectors(feature); });

#include <string>
#include <vector>

#include "Host/Runtime/QORError.h"

/// Leaves a breadcrumb: a code per call site (negative codes are often not failures) and a text.
void QORSysBftier(int code, const char* text, int flags);

struct QORBreadcrumb {
  int code = 0;
  std::string text;
  int flags = 0;
};

/// A raise announced to the hook before an error is thrown.
struct QORRaiseRecord {
  int code = 0;
  std::string tag;
  int line = 0;
  std::string file;
};

/// Announces a raise to whoever records them.
void QORRecordRaise(int code, const char* tag, int line, const char* file);

/// Records the breadcrumbs and raises left while it lives. Recorders nest: each sees everything.
class QORBreadcrumbRecorder {
 public:
  QORBreadcrumbRecorder();
  QORBreadcrumbRecorder(const QORBreadcrumbRecorder&) = delete;
  QORBreadcrumbRecorder& operator=(const QORBreadcrumbRecorder&) = delete;
  ~QORBreadcrumbRecorder();

  const std::vector<QORBreadcrumb>& Breadcrumbs() const { return breadcrumbs_; }
  const std::vector<QORRaiseRecord>& Raises() const { return raises_; }
  /// 1 when a breadcrumb with this code (and this text, when given) was left.
  bool Has(int code, const char* text = nullptr) const;
  int Count(int code) const;
  /// The codes in the order they were left.
  std::vector<int> Codes() const;
  void Clear();

 private:
  friend void QORSysBftier(int, const char*, int);
  friend void QORRecordRaise(int, const char*, int, const char*);
  std::vector<QORBreadcrumb> breadcrumbs_;
  std::vector<QORRaiseRecord> raises_;
  QORBreadcrumbRecorder* outer_ = nullptr;
};

/// The breadcrumb text of one method, and the one-line failures that leave it.
class QORTrail {
 public:
  constexpr explicit QORTrail(const char* text) : text_(text) {}
  const char* Text() const { return text_; }
  void Leave(int code) const { QORSysBftier(code, text_, 0); }
  /// Leaves the breadcrumb and returns the failure.
  HRESULT Fail(int code, HRESULT status = E_FAIL) const {
    Leave(code);
    return status;
  }
  /// Runs `work`; a thrown host error leaves the breadcrumb, is flushed, and becomes E_FAIL.
  template <class Work>
  HRESULT Guard(int code, Work&& work) const {
    try {
      return work();
    } catch (const QORThrown& thrown) {
      Leave(code);
      thrown.Flush();
      return E_FAIL;
    }
  }

 private:
  const char* text_;
};

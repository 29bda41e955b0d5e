#pragma once
// The raise protocol: how every internal failure of the library leaves it, in one line. A raise is
// announced to the hook QORZvrBftier::ZyvaZvrBftier with one of three fixed pairs of code and tag,
// then its error is made on the heap and thrown (QORError::Throw) with the source path and line.
//
//   QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, L"body");
//
// The pair says what kind of site raises: QORRaiseSite::General (33339, "QORMfRaise") for most,
// QORRaiseSite::Error (66669, "QORZVRaiseError") and QORRaiseSite::ErrorTrace (22229,
// "QORZVRaiseErrorTrace") where the site is documented to use them. Everything after the line goes
// to the error's constructor.
//
// Source. A site whose path and line are part of its documented behaviour passes them as constants;
// any other site passes __FILE__ and __LINE__:
//
//   constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfGeometricalElement";
//   QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, 926, L"Non inversible matrix ");
//
// An error made beforehand (one stored on a feature and thrown at once, say) is announced and thrown
// the same way, and one reference to it travels with the exception:
//
//   QORMfRaise(QORRaiseSite::Error, kSource, 685, *cycleError);
//
// The two commonest raises, a missing object and an internal failure, have one call each; the error
// string is the text given, the pair the general one unless a site is given, and the source the caller's
// file and line:
//
//   if (!scope) QORMfRaiseNull(L"scope");
//   if (!node) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"node");
//   if (cells.Size() != selectors.Size()) QORMfRaiseInternal(L"nbTopos!=nbSelectors");
//
// A site whose source is a fixed unit name gives it first; the line is still the caller's:
//
//   if (!source) QORMfRaiseNull(kSource, L"iFeatureReference");
//   if (!support) QORMfRaiseInternal(QORRaiseSite::Error, kSource, L"attribute Support not valuated");
//
// Where the announcement and the throw report different lines, announce alone and throw:
//
//   QORMfAnnounce(QORRaiseSite::Error, kSource, 700);
//   thrown->Throw(kSource, 727, 0);
//
// A caught error passed on unchanged is thrown again with thrown.Rethrow(), that is Throw(0, 0, 0).
//
// Assertions. QORMfAssume leaves the breadcrumb (11119, "QORMfAssume") when the condition fails,
// then raises a QORMfErrAssertFailed with the general pair; its error string is the condition as
// the site writes it ("_nodes.Size() == 0", or "!!factory" for a missing object). The source is the
// call site, unless given:
//
//   QORMfAssume(nodes.Size() == 0, "_nodes.Size() == 0");
//   QORMfAssume(factory != nullptr, "!!factory", kSource, 412);
//
// A passing assertion costs one test: the text is read only on failure.

#include <source_location>
#include <utility>

#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORZvrBftier.h"

/// The code and tag that a raise site announces to the hook.
struct QORRaisePair {
  int code = 0;
  const char* tag = "";
};

/// The three pairs that raise sites announce.
namespace QORRaiseSite {
inline constexpr QORRaisePair General{33339, "QORMfRaise"};
inline constexpr QORRaisePair Error{66669, "QORZVRaiseError"};
inline constexpr QORRaisePair ErrorTrace{22229, "QORZVRaiseErrorTrace"};
}  // namespace QORRaiseSite

/// The breadcrumb that a failed assertion leaves before it raises.
inline constexpr int kQORMfAssumeCode = 11119;
inline constexpr const char* kQORMfAssumeText = "QORMfAssume";

/// Announces a raise to the hook, without throwing.
inline void QORMfAnnounce(const QORRaisePair& pair, const char* file, int line) {
  QORZvrBftier::ZyvaZvrBftier(pair.code, pair.tag, line, file);
}

/// Announces a raise, makes the error from `args` and throws it from `file` and `line`.
template <class Error, class... Args>
[[noreturn]] void QORMfRaise(const QORRaisePair& pair, const char* file, int line, Args&&... args) {
  QORMfAnnounce(pair, file, line);
  QORThrowError<Error>(file, line, std::forward<Args>(args)...);
}

/// Announces a raise and throws an error made beforehand.
[[noreturn]] void QORMfRaise(const QORRaisePair& pair, const char* file, int line, QORError& error);

/// Raises a QORMfErrNullPointerAccess whose error string names what is missing, from `where`.
[[noreturn]] void QORMfRaiseNull(const QORRaisePair& site, const wchar_t* name,
                                 std::source_location where = std::source_location::current());
[[noreturn]] void QORMfRaiseNull(const wchar_t* name, std::source_location where = std::source_location::current());

/// The same from the fixed source `source` at the caller's line.
[[noreturn]] void QORMfRaiseNull(const QORRaisePair& site, const char* source, const wchar_t* name,
                                 std::source_location where = std::source_location::current());
[[noreturn]] void QORMfRaiseNull(const char* source, const wchar_t* name,
                                 std::source_location where = std::source_location::current());

/// Raises a QORMfErrInternalError with `text` as its error string, from `where`.
[[noreturn]] void QORMfRaiseInternal(const QORRaisePair& site, const wchar_t* text,
                                     std::source_location where = std::source_location::current());
[[noreturn]] void QORMfRaiseInternal(const wchar_t* text, std::source_location where = std::source_location::current());

/// The same from the fixed source `source` at the caller's line.
[[noreturn]] void QORMfRaiseInternal(const QORRaisePair& site, const char* source, const wchar_t* text,
                                     std::source_location where = std::source_location::current());
[[noreturn]] void QORMfRaiseInternal(const char* source, const wchar_t* text,
                                     std::source_location where = std::source_location::current());

/// Leaves the assertion's breadcrumb and raises a QORMfErrAssertFailed on `condition`.
[[noreturn]] void QORMfAssumeFailed(const char* condition, const char* file, int line);

inline void QORMfAssume(bool holds, const char* condition, const char* file, int line) {
  if (!holds) [[unlikely]]
    QORMfAssumeFailed(condition, file, line);
}
inline void QORMfAssume(bool holds, const char* condition,
                        std::source_location where = std::source_location::current()) {
  if (!holds) [[unlikely]]
    QORMfAssumeFailed(condition, where.file_name(), static_cast<int>(where.line()));
}

#pragma once

#include "java/javaBridge.h"

/// What the game asks of the app's Java side.
namespace javaMethods {

inline constexpr const char* helperClass = "org/lodestone/rally/CommonFuncs";

/// Takes the address.
inline constexpr platform::java::MethodName openUrl{helperClass, "openUrl", "(Ljava/lang/String;)V"};

/// Takes a title, the text and an extra.
inline constexpr platform::java::MethodName onClickShare{
    helperClass, "onClickShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};

} // namespace javaMethods

#pragma once

#include <jni.h>

#include <functional>
#include <span>
#include <string>

/// The way to the app's Java side. A host that runs no virtual machine may answer in its place.
namespace platform::java {

/// The machine that loaded the library, or null.
JavaVM* virtualMachine();

struct MethodName {
    /// With slashes: "org/example/Helper".
    const char* className = "";
    const char* name = "";
    const char* signature = "";
};

/// A static method that takes strings and returns nothing. Use it on the thread that found it.
using StaticMethod = std::function<void(std::span<const std::string> arguments)>;

/// Empty if there is no such method. Attaches the calling thread to the machine.
StaticMethod findStaticMethod(const MethodName& name);

/// Answers a method without Java. An empty `answer` withdraws it. For the main thread only.
void setHostMethod(const MethodName& name, StaticMethod answer);

} // namespace platform::java

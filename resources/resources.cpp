// The resource data is linked into this library by the build; this file only
// gives the library an object of its own.
namespace zefro { int resourcesLinked = 1; }

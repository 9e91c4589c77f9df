// The phone side of the game: the Java bridge and the outside services' stand-ins live here.
namespace phone {
const char* platformName() { return "desktop"; }
}  // namespace phone

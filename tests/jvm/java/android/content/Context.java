package android.content;

// Empty, so that the activity's signatures match the phone's.
public class Context {
}

#pragma once

// Connects the calls the Java side makes (the phone library's exported functions) to the game
// classes that answer them. Run once at launch, before the Java side can call.
void installJavaCallRouting();

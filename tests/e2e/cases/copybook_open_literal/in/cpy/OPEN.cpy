      * An open literal.
       01  X PIC X VALUE "OPEN.
       01  Y PIC X.
      X dropped
